#pragma once

// The process-wide folders, fonts, colours and modes. The GUI thread alone reads and writes them.

#include <QColor>
#include <QSize>
#include <QString>

namespace kanvix {

// Folders without a trailing slash.
inline QString g_AppDir;
inline QString g_DataDir;
inline QString g_LastDir;
// Folders with a trailing slash.
inline QString g_SamplesDir;
inline QString g_DocumentsDir;
inline QString g_WorkDir;
inline QString g_UnzipDir;

inline QString g_SettingPath;
inline QString g_Language = "en_GB";

inline QString g_UIFont;
inline QString g_ObjectFont = "Comic Sans MS";
/// 96 divided by the screen's logical dpi: it gives a caption the same pixel size on every screen.
inline float g_FontScale = 1;

inline constexpr QColor g_SelectionColor(149, 188, 242);
inline constexpr QColor g_AccentColor(43, 120, 228);
inline constexpr QColor g_LinkColor(8, 83, 148);

inline QSize g_DefaultPageSize(1024, 768);
inline const QString g_UntitledName = "Untitled";

inline bool g_MarkupVisible = true;
inline bool g_ShowLinks = true;

enum class SideMode { Collapsed, Objects, PageBrowser, Templates };
inline SideMode g_SideMode = SideMode::Objects;
inline bool g_DockRight = true;

enum class TemplateSource { Samples, Documents };
inline TemplateSource g_TemplateSource = TemplateSource::Samples;

/// What the wheel does in a presentation; any other stored value turns it off.
enum class WheelAction : qint8 { TurnPage, Zoom };
inline WheelAction g_PresentationWheelScrollZoom = WheelAction::Zoom;
inline bool g_PresentationHandCursor = true;

enum class SnapType { None, Objects, Grid };
inline SnapType g_SnapType = SnapType::None;
inline float g_SnapRange = 4;

} // namespace kanvix
