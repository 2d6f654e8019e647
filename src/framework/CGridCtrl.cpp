// The table control, and printing it.
#include <QHeaderView>
#include <QTableWidget>

#include "framework/FwChartsPlugin.h"
#include "framework/FwPlaceholder.h"
#include "framework/afxctrls.h"

namespace {

// Gives nullptr when the window has no widget or one of another class, so the methods below test
// the result and do nothing, or return an empty value, before CreateOver.
QTableWidget* Table(const CWnd* pWnd)
{
    return qobject_cast<QTableWidget*>(FwWidget(pWnd));
}

}  // namespace

IMPLEMENT_DYNAMIC(CGridCtrl, CWnd)

CGridCtrl::CGridCtrl() = default;
CGridCtrl::~CGridCtrl() = default;

// Puts a read-only table, selected by whole rows, in the place of the dialog's control nID.
BOOL CGridCtrl::CreateOver(UINT nID, CWnd* pParent)
{
    auto* t = new QTableWidget;
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->verticalHeader()->setVisible(false);
    // Row height follows the font: a height of 16 pixels gives rows of 20.
    t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 4);
    t->horizontalHeader()->setStretchLastSection(true);
    // Tab then moves on to the next control of the dialog instead of walking through the cells.
    t->setTabKeyNavigation(false);
    return FwTakePlaceholder(this, nID, pParent, t);
}

// One column per line of pszHeaders: "Key\nRight" gives two. Call it before SetItemText, which
// drops texts for columns that do not exist.
void CGridCtrl::SetColumns(LPCSTR pszHeaders)
{
    if (QTableWidget* t = Table(this)) {
        const QStringList headers = FwToQString(pszHeaders).split(QLatin1Char('\n'));
        t->setColumnCount((int)headers.size());
        t->setHorizontalHeaderLabels(headers);
    }
}

void CGridCtrl::SetRowCount(int nRows)
{
    if (QTableWidget* t = Table(this))
        t->setRowCount(nRows);
}

void CGridCtrl::SetItemText(int nRow, int nColumn, LPCSTR pszText)
{
    QTableWidget* t = Table(this);
    if (!t || nRow < 0 || nColumn < 0 || nRow >= t->rowCount() || nColumn >= t->columnCount())
        return;
    // The table takes ownership of the new item and deletes the one it replaces.
    t->setItem(nRow, nColumn, new QTableWidgetItem(FwToQString(pszText)));
}

CString CGridCtrl::GetItemText(int nRow, int nColumn) const
{
    QTableWidget* t = Table(this);
    // A cell that was never set has no item and reads as an empty string, as does a position
    // outside the table.
    QTableWidgetItem* it = t ? t->item(nRow, nColumn) : nullptr;
    return it ? FwFromQString(it->text()) : CString();
}

int CGridCtrl::GetRowCount() const
{
    QTableWidget* t = Table(this);
    return t ? t->rowCount() : 0;
}

int CGridCtrl::GetColumnCount() const
{
    QTableWidget* t = Table(this);
    return t ? t->columnCount() : 0;
}

void CGridCtrl::FitColumns()
{
    if (QTableWidget* t = Table(this))
        t->resizeColumnsToContents();
}

// Writes the table as HTML and hands it to the print function from FwChartsPrint. FALSE when there
// is no table, no such function, or printing fails.
BOOL CGridCtrl::PrintToFile(LPCSTR pszTitle, LPCSTR pszPdfPath) const
{
    QTableWidget* t = Table(this);
    FwChartsPrintFn print = FwChartsPrint();
    if (!t || !print)
        return FALSE;
    // Title, headers and cells are escaped, so a name such as "A<B" is printed as text and not
    // read as a tag.
    QString html = QStringLiteral("<h2>") + FwToQString(pszTitle).toHtmlEscaped() +
                   QStringLiteral("</h2><table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>");
    for (int c = 0; c < t->columnCount(); c++) {
        QTableWidgetItem* h = t->horizontalHeaderItem(c);
        html += QStringLiteral("<th>") + (h ? h->text().toHtmlEscaped() : QString()) + QStringLiteral("</th>");
    }
    html += QStringLiteral("</tr>");
    for (int r = 0; r < t->rowCount(); r++) {
        html += QStringLiteral("<tr>");
        for (int c = 0; c < t->columnCount(); c++) {
            QTableWidgetItem* it = t->item(r, c);
            // A cell without an item still gets its empty element, or the later cells of the row
            // would slip one column to the left.
            html += QStringLiteral("<td>") + (it ? it->text().toHtmlEscaped() : QString()) + QStringLiteral("</td>");
        }
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    // The path is decoded in the system's local encoding, unlike the title and cell texts, which
    // go through FwToQString.
    return print(html, QString::fromLocal8Bit(pszPdfPath)) ? TRUE : FALSE;
}
