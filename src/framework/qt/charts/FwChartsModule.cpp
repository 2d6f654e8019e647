// The chart module: line charts on Qt Charts, and printing to PDF.
#include <QChart>
#include <QChartView>
#include <QBarCategoryAxis>
#include <QLineSeries>
#include <QPageLayout>
#include <QPainter>
#include <QPen>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QValueAxis>
#include <QVBoxLayout>

#include <vector>

#include "framework/qt/FwChartsPlugin.h"

namespace {

// Draws line charts over named categories with a left and a right value axis, and prints HTML in
// two steps. ChartView builds chart, view and axes at once; series are then added and filled by
// the index AddSeries returned. Printing starts in FwChartsPrintBegin, which hands out a dialog
// bound to the job's printer, and finishes in FwChartsPrintEnd, which frees dialog and job whether
// or not it prints, so a job must be ended exactly once.
class ChartView : public FwChartView {
public:
    explicit ChartView(QWidget* parent)
    {
        m_chart = new QChart;
        m_chart->legend()->setAlignment(Qt::AlignBottom);
        m_chart->setMargins(QMargins(2, 2, 2, 2));
        m_chart->setBackgroundRoundness(0);
        // The view takes ownership of the chart, and the chart of the axes and series added to it.
        // The raw pointers in this class own nothing and are valid only while the view lives.
        m_view = new QChartView(m_chart, parent);
        m_view->setRenderHint(QPainter::Antialiasing);
        m_x = new QBarCategoryAxis;
        m_left = new QValueAxis;
        m_right = new QValueAxis;
        m_left->setLabelFormat("%d");
        m_right->setLabelFormat("%d");
        m_chart->addAxis(m_x, Qt::AlignBottom);
        m_chart->addAxis(m_left, Qt::AlignLeft);
        m_chart->addAxis(m_right, Qt::AlignRight);
    }
    QWidget* Widget() override { return m_view; }
    void SetCategories(const QStringList& labels) override
    {
        m_x->clear();
        // An empty list becomes one blank category, so the axis is never left without any.
        m_x->append(labels.isEmpty() ? QStringList{QStringLiteral(" ")} : labels);
    }
    void SetAxes(const QString& left, double leftMax, const QString& right, double rightMax) override
    {
        m_left->setTitleText(left);
        m_left->setRange(0, leftMax);
        m_right->setTitleText(right);
        m_right->setRange(0, rightMax);
        // Widens the right range to round numbers, so it may end above rightMax. The left axis
        // keeps its exact maximum and gets five ticks: 100 gives 0, 25, 50, 75, 100.
        m_right->applyNiceNumbers();
        m_left->setTickCount(5);
    }
    int AddSeries(const QString& name, const QColor& colour, int axis, bool dashed) override
    {
        auto* s = new QLineSeries;
        s->setName(name);
        QPen pen(colour);
        pen.setWidth(2);
        if (dashed)
            pen.setStyle(Qt::DashLine);
        s->setPen(pen);
        s->setPointsVisible(!dashed);
        // The series must belong to the chart before an axis can be attached to it.
        m_chart->addSeries(s);
        s->attachAxis(m_x);
        s->attachAxis(axis == 0 ? m_left : m_right);
        m_series.push_back(s);
        // Series are only ever appended, so an index stays valid for the life of the view.
        return (int)m_series.size() - 1;
    }
    void SetValues(int series, const QList<double>& values) override
    {
        if (series < 0 || series >= (int)m_series.size())
            return;
        QList<QPointF> points;
        // The x value is the position in the list, which is where the category axis puts the label
        // of the same index: values 3 and 5 become (0, 3) and (1, 5).
        for (int i = 0; i < values.size(); i++)
            points.append(QPointF(i, values[i]));
        m_series[series]->replace(points);
    }
    int SeriesCount() const override { return (int)m_series.size(); }
    QString SeriesName(int series) const override
    {
        return series >= 0 && series < (int)m_series.size() ? m_series[series]->name() : QString();
    }
    QList<double> Values(int series) const override
    {
        QList<double> out;
        if (series >= 0 && series < (int)m_series.size())
            for (const QPointF& p : m_series[series]->points())
                out.append(p.y());
        return out;
    }

private:
    QChart* m_chart;
    QChartView* m_view;
    QBarCategoryAxis* m_x;
    QValueAxis* m_left;
    QValueAxis* m_right;
    std::vector<QLineSeries*> m_series;
};

}  // namespace

extern "C" Q_DECL_EXPORT FwChartView* FwChartsCreateView(QWidget* parent)
{
    return new ChartView(parent);
}

namespace {

struct PrintJob {
    QPrinter printer{QPrinter::HighResolution};
    QPrintDialog* dialog = nullptr;
};

bool PrintHtml(QPrinter& printer, const QString& html)
{
    QTextDocument doc;
    doc.setHtml(html);
    doc.print(&printer);
    // print() returns nothing, so the outcome is read from the printer's state.
    return printer.printerState() != QPrinter::Error;
}

}  // namespace

extern "C" Q_DECL_EXPORT void* FwChartsPrintBegin(QWidget* parent, QDialog** ppDialog)
{
    auto* job = new PrintJob;
    job->printer.setPageOrientation(QPageLayout::Landscape);
    job->dialog = new QPrintDialog(&job->printer, parent);
    *ppDialog = job->dialog;
    return job;
}

extern "C" Q_DECL_EXPORT bool FwChartsPrintEnd(void* pJob, const QString& html, const QString& pdfPath, bool bPrint)
{
    auto* job = static_cast<PrintJob*>(pJob);
    // A job ended without printing, as after a cancelled dialog, counts as a success.
    bool ok = true;
    if (bPrint) {
        if (!pdfPath.isEmpty()) {
            // A given path overrides the output chosen in the dialog.
            job->printer.setOutputFormat(QPrinter::PdfFormat);
            job->printer.setOutputFileName(pdfPath);
        }
        ok = PrintHtml(job->printer, html);
    }
    // The dialog refers to the printer inside the job, so it goes first.
    delete job->dialog;
    delete job;
    return ok;
}
