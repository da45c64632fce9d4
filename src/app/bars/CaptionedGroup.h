#pragma once

#include <QWidget>

namespace kanvix {

struct Actions;

/// A row of small joined buttons above a caption.
class CaptionedGroup : public QWidget
{
public:
    CaptionedGroup(const QList<QAction*>& actions, QWidget* parent);

    void SetCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
};

/// The buttons that page through the templates.
class Navigation : public CaptionedGroup
{
public:
    Navigation(const Actions& actions, QWidget* parent);

    /// An empty text leaves the caption as it is.
    void SetPaging(bool prevEnabled, bool nextEnabled, const QString& text);

private:
    const Actions& m_actions;
};

} // namespace kanvix
