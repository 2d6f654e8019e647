// The heat map's widget: a keyboard picture with coloured keys, hover texts
// and an accessible description of every key.
#include "framework/qt/FwHeatMapCtrl.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <vector>

#include "framework/qt/FwGdi.h"
#include "framework/qt/FwPlaceholder.h"

namespace {

// Shows a picture with coloured, lettered keys laid over it and answers which key lies under a
// point. Keys are added one at a time to a list that painting, hover tips and the tip query all
// read, in the same pixel coordinates as the picture drawn at the origin. The accessible
// description grows alongside that list, so both are cleared together. Changes to picture or keys
// only request a repaint.
struct HeatKey {
    char ch;
    QRect rc;
    QColor colour;
    bool bMarked;
    QString tip;
};

class FwHeatMapWidget : public QWidget {
public:
    QImage m_picture;
    std::vector<HeatKey> m_keys;

    // The first key added wins where rectangles overlap; null between keys.
    const HeatKey* KeyAt(const QPoint& pt) const
    {
        for (const HeatKey& k : m_keys)
            if (k.rc.contains(pt))
                return &k;
        return nullptr;
    }

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::ToolTip) {
            auto* he = static_cast<QHelpEvent*>(e);
            const HeatKey* k = KeyAt(he->pos());
            // Passing the key's rectangle makes the tip vanish once the mouse leaves that key.
            if (k)
                QToolTip::showText(he->globalPos(), k->tip, this, k->rc);
            else
                QToolTip::hideText();
            return true;
        }
        return QWidget::event(e);
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().window());
        if (!m_picture.isNull())
            p.drawImage(0, 0, m_picture);
        for (const HeatKey& k : m_keys) {
            p.fillRect(k.rc, k.colour);
            p.setPen(Qt::black);
            // A one-pixel outline reaches one pixel past the rectangle's size, so it is shrunk to
            // stay inside the key.
            p.drawRect(k.rc.adjusted(0, 0, -1, -1));
            p.drawText(k.rc, Qt::AlignCenter, FwToQString(&k.ch, 1));
            if (k.bMarked) {
                // slow: a black corner at the top right
                const QPoint tr = k.rc.topRight();
                // With the top right pixel at (29, 20), the triangle runs through (29, 20), (23,
                // 20) and (29, 26).
                const QPoint pts[3] = {tr, tr + QPoint(-6, 0), tr + QPoint(0, 6)};
                p.setBrush(Qt::black);
                p.drawPolygon(pts, 3);
                // Without this reset the next key's outline would be filled black over its colour.
                p.setBrush(Qt::NoBrush);
            }
        }
        if (hasFocus()) {
            p.setPen(QPen(palette().highlight().color(), 1, Qt::DotLine));
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }
};

FwHeatMapWidget* HeatWidget(const CWnd* pWnd)
{
    // The widget class has no Q_OBJECT macro, so qobject_cast can't single it out; dynamic_cast
    // can.
    return dynamic_cast<FwHeatMapWidget*>(FwWidget(pWnd));
}

}  // namespace

BOOL FwHeatMapCreateOver(CWnd* pWnd, UINT nID, CWnd* pParent)
{
    return FwTakePlaceholder(pWnd, nID, pParent, new FwHeatMapWidget);
}

void FwHeatMapSetPicture(CWnd* pWnd, UINT nIDBitmap)
{
    FwHeatMapWidget* w = HeatWidget(pWnd);
    if (!w)
        return;
    // An unknown bitmap number keeps the former picture, while one that fails to decode leaves a
    // null image, which painting skips.
    if (const BinaryResource* r = AfxFindBitmap(nIDBitmap))
        w->m_picture = FwDecodeBmp(r->data, r->size);
    w->update();
}

void FwHeatMapClearKeys(CWnd* pWnd)
{
    if (FwHeatMapWidget* w = HeatWidget(pWnd)) {
        w->m_keys.clear();
        w->setAccessibleDescription(QString());
        w->update();
    }
}

void FwHeatMapAddKey(CWnd* pWnd, char ch, const RECT& rc, COLORREF clr, bool bMarked, LPCSTR pszTip)
{
    FwHeatMapWidget* w = HeatWidget(pWnd);
    if (!w)
        return;
    // RECT excludes its right and bottom edges, QRect's corner points include them: left 10 and
    // right 30 become pixels 10 to 29, width 20.
    HeatKey k{ch, QRect(QPoint(rc.left, rc.top), QPoint(rc.right - 1, rc.bottom - 1)),
              QColor(GetRValue(clr), GetGValue(clr), GetBValue(clr)), bMarked, FwToQString(pszTip)};
    w->m_keys.push_back(k);
    // Tips are joined in the order added, "A" and "B" giving "A; B".
    QString desc = w->accessibleDescription();
    if (!desc.isEmpty())
        desc += QStringLiteral("; ");
    w->setAccessibleDescription(desc + k.tip);
    w->update();
}

// Uses the same lookup as the hover tip, so both agree on the key at a point.
CString FwHeatMapTipAt(const CWnd* pWnd, int x, int y)
{
    FwHeatMapWidget* w = HeatWidget(pWnd);
    const HeatKey* k = w ? w->KeyAt(QPoint(x, y)) : nullptr;
    return k ? FwFromQString(k->tip) : CString();
}
