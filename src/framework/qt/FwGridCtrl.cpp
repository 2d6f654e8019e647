// The table control's widget, and printing it.
#include "framework/qt/FwGridCtrl.h"

#include <QDialog>
#include <QHeaderView>
#include <QTableWidget>

#include "framework/qt/FwChartsPlugin.h"
#include "framework/qt/FwPlaceholder.h"
#include "framework/afxtest.h"

namespace {

// Puts a read-only table widget behind a CWnd and prints its contents as HTML. Calls that take a
// window first look up its widget through one checked cast, so a window with no table yields null
// and the call falls back to nothing, 0, empty or FALSE. Columns and rows have to be sized before
// cells are filled, because text for a cell outside the current grid is dropped. Printing reads
// headers and cells back from the widget itself.
QTableWidget* Table(const CWnd* pWnd)
{
    return qobject_cast<QTableWidget*>(FwWidget(pWnd));
}

}  // namespace

BOOL FwGridCreateOver(CWnd* pWnd, UINT nID, CWnd* pParent)
{
    auto* t = new QTableWidget;
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->verticalHeader()->setVisible(false);
    // Rows follow the font: a font 13 pixels high gives rows of 17.
    t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 4);
    t->horizontalHeader()->setStretchLastSection(true);
    // Tab moves on to the next control instead of walking through the cells.
    t->setTabKeyNavigation(false);
    return FwTakePlaceholder(pWnd, nID, pParent, t);
}

void FwGridSetColumns(CWnd* pWnd, LPCSTR pszHeaders)
{
    if (QTableWidget* t = Table(pWnd)) {
        // Empty parts count, so "Key\nTime" makes two columns, "Key\n" also two, the second
        // without a title.
        const QStringList headers = FwToQString(pszHeaders).split(QLatin1Char('\n'));
        // The count comes first, since labels are only applied to columns that exist.
        t->setColumnCount((int)headers.size());
        t->setHorizontalHeaderLabels(headers);
    }
}

void FwGridSetRowCount(CWnd* pWnd, int nRows)
{
    if (QTableWidget* t = Table(pWnd))
        t->setRowCount(nRows);
}

void FwGridSetItemText(CWnd* pWnd, int nRow, int nColumn, LPCSTR pszText)
{
    QTableWidget* t = Table(pWnd);
    if (!t || nRow < 0 || nColumn < 0 || nRow >= t->rowCount() || nColumn >= t->columnCount())
        return;
    // The table owns the new item and deletes the one it replaces.
    t->setItem(nRow, nColumn, new QTableWidgetItem(FwToQString(pszText)));
}

CString FwGridItemText(const CWnd* pWnd, int nRow, int nColumn)
{
    QTableWidget* t = Table(pWnd);
    // Null for a cell never filled as well as for one out of range; both read as empty.
    QTableWidgetItem* it = t ? t->item(nRow, nColumn) : nullptr;
    return it ? FwFromQString(it->text()) : CString();
}

int FwGridRowCount(const CWnd* pWnd)
{
    QTableWidget* t = Table(pWnd);
    return t ? t->rowCount() : 0;
}

void FwGridFitColumns(CWnd* pWnd)
{
    if (QTableWidget* t = Table(pWnd))
        t->resizeColumnsToContents();
}

namespace {

// Title, headers and cells are escaped, so a text such as "<b>" prints as typed. Missing items
// become empty cells, which keeps the columns aligned.
QString TableHtml(QTableWidget* t, LPCSTR pszTitle)
{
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
            html += QStringLiteral("<td>") + (it ? it->text().toHtmlEscaped() : QString()) + QStringLiteral("</td>");
        }
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    return html;
}

}  // namespace

BOOL FwGridPrint(const CWnd* pWnd, LPCSTR pszTitle)
{
    QTableWidget* t = Table(pWnd);
    FwChartsPrintBeginFn begin = FwChartsPrintBegin();
    FwChartsPrintEndFn end = FwChartsPrintEnd();
    if (!t || !begin || !end)
        return FALSE;
    QDialog* dlg = nullptr;
    void* job = begin(t->window(), &dlg);
    CModalBox info;
    info.bMessageBox = FALSE;
    info.strCaption = FwFromQString(dlg->windowTitle());
    bool bAnswered = false;
    // Lets code answer the dialog in place of the user: IDOK accepts, any other result rejects. It
    // refers to locals of this function, so it must not be called after the return.
    info.m_fnAnswer = [dlg, &bAnswered](int nResult) {
        bAnswered = true;
        if (nResult == IDOK)
            dlg->accept();
        else
            dlg->reject();
    };
    const bool bPrint = FwExecModal(dlg, info) == QDialog::Accepted;
    // A file name counts only if the answer came through m_fnAnswer; otherwise the path stays
    // empty.
    const QString pdf = bAnswered && !info.strFileName.IsEmpty() ? QString::fromLocal8Bit((LPCSTR)info.strFileName)
                                                                  : QString();
    // The job goes to end even after a cancel, then with bPrint false.
    return end(job, TableHtml(t, pszTitle), pdf, bPrint) ? TRUE : FALSE;
}
