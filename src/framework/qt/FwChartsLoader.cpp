// Loads the chart module from the program's folder (or the build's) on first use.
#include <QLibrary>

#include "framework/qt/FwChartsPlugin.h"
#include "framework/afx.h"

namespace {

// Holds the module's three entry points as a set: a library that lacks one is unloaded and the
// next folder tried, so they end up all set or all null.
struct Module {
    FwChartsCreateFn create = nullptr;
    FwChartsPrintBeginFn printBegin = nullptr;
    FwChartsPrintEndFn printEnd = nullptr;
    Module()
    {
        char buf[1024];
        QStringList dirs;
        if (AfxGetModuleFileName(buf, sizeof buf) > 0) {
            CString dir;
            AfxSplitPath(buf, nullptr, &dir, nullptr, nullptr);
            dirs << QString::fromLocal8Bit((LPCSTR)dir);
        }
#ifdef TUTOR_MODULE_DIR
        dirs << QStringLiteral(TUTOR_MODULE_DIR "/");
#endif
        for (const QString& dir : dirs) {
            // The file name is appended as it is, so each entry of dirs has to end in a slash.
            auto* lib = new QLibrary(dir + QStringLiteral("libvostrel_charts.so"));
            if (lib->load()) {
                create = reinterpret_cast<FwChartsCreateFn>(lib->resolve("FwChartsCreateView"));
                printBegin = reinterpret_cast<FwChartsPrintBeginFn>(lib->resolve("FwChartsPrintBegin"));
                printEnd = reinterpret_cast<FwChartsPrintEndFn>(lib->resolve("FwChartsPrintEnd"));
                if (create && printBegin && printEnd)
                    return;   // the module stays loaded for the rest of the run
                lib->unload();
            }
            delete lib;
            // After unload() these could point into code that is gone, so they are cleared before
            // the next folder is tried.
            create = nullptr;
            printBegin = nullptr;
            printEnd = nullptr;
        }
    }
};

const Module& TheModule()
{
    // The search runs once, at the first call of one of the three getters; a failure is kept too
    // and not tried again.
    static const Module m;
    return m;
}

}  // namespace

FwChartsCreateFn FwChartsCreate()
{
    return TheModule().create;
}

FwChartsPrintBeginFn FwChartsPrintBegin()
{
    return TheModule().printBegin;
}

FwChartsPrintEndFn FwChartsPrintEnd()
{
    return TheModule().printEnd;
}
