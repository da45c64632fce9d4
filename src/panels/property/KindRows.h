#pragma once

#include "model/Kinds.h"

namespace kanvix {

/// Rows of the property panel and optional parts of them, as the bits below.
using RowSet = quint64;

namespace row {

enum : RowSet {
    Bounds = 1ULL << 0,
    AutoSize = 1ULL << 1,
    Icon = 1ULL << 2,
    Image = 1ULL << 3,
    State = 1ULL << 4,
    ScrollBar = 1ULL << 5,
    Border = 1ULL << 6,
    Color = 1ULL << 7,
    Opacity = 1ULL << 8,
    Selection = 1ULL << 9,
    Arrow = 1ULL << 10,
    Shape = 1ULL << 11,
    Width = 1ULL << 12,
    Mirror = 1ULL << 13,
    Direction = 1ULL << 14,
    Value = 1ULL << 15,
    LabelPosition = 1ULL << 16,
    Keyboard = 1ULL << 17,
    IPhone = 1ULL << 18,
    OnOff = 1ULL << 19,
    Point = 1ULL << 20,
    Progress = 1ULL << 21,
    Orientation = 1ULL << 22,
    TabPosition = 1ULL << 23,
    Curly = 1ULL << 24,
    BorderStyle = 1ULL << 25,
    Link = 1ULL << 26,
    List = 1ULL << 27,
    Window = 1ULL << 28,
    Text = 1ULL << 29,
    Name = 1ULL << 30,

    // Parts of rows.
    SecondColor = 1ULL << 58,
    TextAlign = 1ULL << 59,
    TextAlignV = 1ULL << 60,
    GridLines = 1ULL << 61,
    Horizontal = 1ULL << 62,
    Vertical = 1ULL << 63,
};

/// What the panel shows for one element of the kind.
RowSet OfKind(KindId kind);

} // namespace row
} // namespace kanvix
