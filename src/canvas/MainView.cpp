// The canvas's size, zoom and painting. MainViewInput.cpp has what it does with the user's input.

#include "canvas/MainView.h"

#include "base/Lang.h"
#include "base/Theme.h"
#include "base/picture/Picture.h"
#include "base/picture/PictureStore.h"
#include "model/Caption.h"
#include "model/PageFile.h"
#include "widgets/Prompts.h"

#include <QPaintEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolTip>

namespace kanvix {
namespace {

constexpr float kZoomStep = 0.1f;
constexpr int kPageMargin = 10;
constexpr int kShadowHeight = 3;

} // namespace

MainView::MainView(MainDoc& doc, const CustomizeLibrary& library, QScrollArea& area)
    : m_doc(doc), m_library(library), m_area(area)
{
    setBackgroundRole(QPalette::Base);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMouseTracking(true);
    setAcceptDrops(true);
    area.setWidget(this);
    doc.SetView(this);
    UpdateCanvasSize(true);

    connect(&doc, &MainDoc::signal_PagesChanged, this, &MainView::slot_PagesChanged);
    connect(area.verticalScrollBar(), &QScrollBar::valueChanged, this, &MainView::slot_vertScrollBar);
    for (const QScrollBar* bar : {area.horizontalScrollBar(), area.verticalScrollBar()})
        connect(bar, &QScrollBar::sliderReleased, this, &MainView::RepaintAll);
    connect(&PictureStore::Instance(), &PictureStore::signal_Ready, this, &MainView::RepaintAll);
}

MainView::~MainView()
{
    m_doc.SetView(nullptr);
}

bool MainView::IsActualSize() const
{
    return !m_fitMode && std::abs(m_zoom - 1) < kZoomStep / 2;
}

void MainView::SetZoom(float zoom)
{
    m_zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    SetFitMode(false);
}

void MainView::SetFitMode(bool fit)
{
    m_fitMode = fit;
    UpdateViewSize(true);
    emit signal_ZoomChanged();
}

void MainView::ZoomIn()
{
    SetZoom(m_zoom + kZoomStep);
}

void MainView::ZoomOut()
{
    SetZoom(m_zoom - kZoomStep);
}

void MainView::ZoomToRect(const QRect& pixels, bool zoomIn)
{
    constexpr int kLargestClick = 9;
    constexpr float kDragOutStep = 0.5f;

    const bool dragged = pixels.width() > kLargestClick && pixels.height() > kLargestClick;
    const QPoint scrolled = ScrollPosition();
    const QPointF spot = ToPage(pixels.center());
    if (!dragged)
        SetZoom(m_zoom + (zoomIn ? kZoomStep : -kZoomStep));
    else if (zoomIn)
        SetZoom(m_zoom
                * std::min(float(m_area.width()) / float(pixels.width()),
                           float(m_area.height()) / float(pixels.height())));
    else
        SetZoom(m_zoom - kDragOutStep);

    // A dragged rectangle goes to the middle; a clicked spot stays under the pointer.
    const QPointF inViewport =
        dragged ? QRectF(parentWidget()->rect()).center() : QPointF(pixels.center() - scrolled);
    ScrollBy((spot * m_zoom - inViewport).toPoint() - ScrollPosition());
}

void MainView::ScrollBy(const QPoint& pixels)
{
    const QPoint position = ScrollPosition() + pixels;
    m_area.horizontalScrollBar()->setValue(position.x());
    m_area.verticalScrollBar()->setValue(position.y());
}

QPoint MainView::ScrollPosition() const
{
    return {m_area.horizontalScrollBar()->value(), m_area.verticalScrollBar()->value()};
}

void MainView::UpdateCanvasSize(bool repaint)
{
    MainPage& page = m_doc.CurrentPage();
    const QSize former = page.size;
    if (!page.objects.empty() || !m_fitMode) {
        // As the positions are written, so that a page saved and opened again has the same size.
        QRectF content(0, 0, 1, 1);
        for (const ObjectPtr& object : page.objects)
            content |= SavedRect(object->Rect()).normalized();
        content = Bounded(content);
        page.size = content.size().toSize() + QSize(kPageMargin, kPageMargin);
    }
    UpdateViewSize(repaint || (m_fitMode && page.size != former));
}

void MainView::UpdateViewSize(bool repaint)
{
    const QSize viewport = parentWidget()->size();
    // An empty page in fit mode has whatever size its file gave it.
    const QSizeF page = Bounded(QRectF(QPointF(), m_doc.CurrentPage().size.expandedTo({1, 1}))).size();
    const float former = m_zoom;
    if (m_fitMode)
        m_zoom =
            std::clamp(float(std::min(viewport.width() / page.width(), viewport.height() / page.height())),
                       kMinZoom, kMaxZoom);
    resize((page * m_zoom).toSize().expandedTo(viewport));
    UpdatePenPicture();
    if (repaint)
        update();
    // An editor is placed for the zoom at which it opened.
    if (m_editor && m_zoom != m_editedZoom)
        EndEdit(false);
    if (m_zoom != former)
        emit signal_ZoomChanged();
}

void MainView::SetTool(ToolId tool)
{
    const bool wasPresenting = m_tools.IsPresenting();
    m_tools.SetCurrent(tool);
    if (wasPresenting && !m_tools.IsPresenting())
        move(-ScrollPosition()); // Panning has gone past the scroll bars.
    update();
}

void MainView::UpdatePenPicture()
{
    const std::pair shown(m_zoom, VisiblePixels());
    if (std::exchange(m_shown, shown) != shown && CurrentTool() == ToolId::Pen)
        SetTool(ToolId::Pen);
}

void MainView::slot_PagesChanged()
{
    UpdateCanvasSize(true);
    if (m_tools.IsPresenting()) {
        ResetPan();
        SetTool(CurrentTool());
    }
}

void MainView::slot_vertScrollBar(int value)
{
    update(ShadowRect());
    m_shadowY = value;
    update(ShadowRect());
}

void MainView::slot_UpdateLang()
{
    update(kLeaveButton);
}

void MainView::ShowToolTip(const QPoint& globalPosition, const QString& text)
{
    QToolTip::showText(globalPosition, PlainToolTip(text), this);
}

void MainView::RepaintGuides(const Guides& former)
{
    const PagePainter painter(m_doc, size(), m_zoom);
    const auto lineByLine = {&Guides::guideLeft, &Guides::guideRight,  &Guides::guideCenterX,
                             &Guides::guideTop,  &Guides::guideBottom, &Guides::guideCenterY};
    Guides gone;
    Guides come;
    for (const auto line : lineByLine) {
        if (former.*line != m_doc.guides.*line) {
            gone.*line = former.*line;
            come.*line = m_doc.guides.*line;
        }
    }
    update(painter.GuideRegion(gone) | painter.GuideRegion(come));
}

void MainView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const bool presenting = m_tools.IsPresenting();
    if (CurrentTool() != ToolId::Pen)
        PaintPage(painter, event->region(),
                  presenting ? PagePainter::Decoration::None : m_tools.Select().Decoration());
    m_tools.Current().PaintOverlay(painter);
    if (!presenting)
        PaintShadow(painter);
    if (ShowsLeaveButton())
        PaintLeaveButton(painter);
}

QPixmap MainView::PaintToPixmap() const
{
    QPixmap pixmap(VisiblePixels().size() * devicePixelRatio());
    pixmap.setDevicePixelRatio(devicePixelRatio());
    QPainter painter(&pixmap);
    painter.translate(pos());
    PaintPage(painter, VisiblePixels(), PagePainter::Decoration::None);
    return pixmap;
}

void MainView::PaintPage(QPainter& painter, const QRegion& pixels, PagePainter::Decoration decoration) const
{
    const QRectF bounds = pixels.boundingRect();
    painter.save();
    // The widget is as large as the page: what reaches beyond the pixels painted is never laid out.
    painter.setClipRect(bounds, Qt::IntersectClip);
    painter.scale(m_zoom, m_zoom);
    PagePainter(m_doc, size(), m_zoom, pixels)
        .Paint(painter, {bounds.topLeft() / m_zoom, bounds.size() / m_zoom}, decoration);
    painter.restore();
}

QRect MainView::ShadowRect() const
{
    return {0, m_shadowY, width(), kShadowHeight};
}

void MainView::PaintShadow(QPainter& painter) const
{
    QLinearGradient gradient(0, m_shadowY, 0, m_shadowY + kShadowHeight);
    gradient.setColorAt(0, QColor(0, 0, 0, 120));
    gradient.setColorAt(1, QColor(0, 0, 0, 30));
    painter.fillRect(ShadowRect(), gradient);
}

bool MainView::ShowsLeaveButton() const
{
    return !m_tools.IsPresenting() && !m_doc.EnteredGroups().empty();
}

void MainView::PaintLeaveButton(QPainter& painter) const
{
    constexpr qreal kRadius = 10;
    constexpr QPointF kIcon(12, 12);
    constexpr QRect kText(28, 8, 36, 20);
    constexpr int kFontSize = 8;

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(g_UIColorSet.uiColor4);
    painter.setBrush(g_UIColorSet.uiColor4);
    painter.drawRoundedRect(kLeaveButton, kRadius, kRadius);
    Picture(":/Res/Home").Draw(painter, kIcon);
    QFont font(g_UIFont, kFontSize, QFont::Bold);
    ScaleFont(font, kFontSize);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(kText, kTextLeft, Lang::Get(Lang::MainWindow, "Quit"));
}

} // namespace kanvix
