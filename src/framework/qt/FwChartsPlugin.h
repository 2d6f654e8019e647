// The interface between the framework and its chart module (loaded on
// first use, so that the chart library costs nothing at start-up).
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class FwChartView {
public:
    virtual ~FwChartView() = default;
    virtual QWidget* Widget() = 0;
    virtual void SetCategories(const QStringList& labels) = 0;
    virtual void SetAxes(const QString& left, double leftMax, const QString& right, double rightMax) = 0;
    virtual int AddSeries(const QString& name, const QColor& colour, int axis, bool dashed) = 0;
    virtual void SetValues(int series, const QList<double>& values) = 0;
    virtual int SeriesCount() const = 0;
    virtual QString SeriesName(int series) const = 0;
    virtual QList<double> Values(int series) const = 0;
};

extern "C" {
typedef FwChartView* (*FwChartsCreateFn)(QWidget* parent);
// A print dialog for a new job; the job ends, printed or not, with PrintEnd
// (an empty path: where the dialog chose).
typedef void* (*FwChartsPrintBeginFn)(QWidget* parent, class QDialog** ppDialog);
typedef bool (*FwChartsPrintEndFn)(void* job, const QString& html, const QString& pdfPath, bool bPrint);
}

// The module's entry points, or nullptr when it cannot be loaded.
FwChartsCreateFn FwChartsCreate();
FwChartsPrintBeginFn FwChartsPrintBegin();
FwChartsPrintEndFn FwChartsPrintEnd();
