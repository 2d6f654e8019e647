// The framework's File Open and File Save As prompts, and the Save As
// prompt for a file of a given kind.
#include <QFileDialog>

#include "framework/qt/FwFrame.h"
#include "framework/afxctrls.h"
#include "framework/afxtest.h"

QString FwFileFilter(CDocTemplate* pTemplate)
{
    QStringList filters;
    CString name;
    if (pTemplate && pTemplate->GetDocString(name, 3) && !name.IsEmpty())
        filters << FwToQString(name);
    CString all;
    if (all.LoadString(AFX_IDS_ALLFILTER))
        filters << FwToQString(all);
    return filters.join(QStringLiteral(";;"));
}

BOOL FwRunFileDialog(CString& rPath, BOOL bOpen, const QString& filter, const QString& suffix, LPCSTR pszProposed)
{
    CString title;
    title.LoadString(bOpen ? AFX_IDS_OPENFILE : AFX_IDS_SAVEFILE);

    QFileDialog dlg(FwOwnerWidget(nullptr), FwToQString(title));
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    dlg.setAcceptMode(bOpen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dlg.setFileMode(bOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dlg.setNameFilter(filter);
    if (!suffix.isEmpty())
        dlg.setDefaultSuffix(suffix);
    if (pszProposed && *pszProposed)
        dlg.selectFile(FwToQString(pszProposed));

    CModalBox info;
    info.bMessageBox = FALSE;
    info.strCaption = title;
    info.strFileName = pszProposed;
    bool bAnswered = false;
    info.m_fnAnswer = [&dlg, &bAnswered](int nResult) {
        bAnswered = true;
        if (nResult == IDOK)
            dlg.QDialog::accept();
        else
            dlg.QDialog::reject();
    };
    if (FwExecModal(&dlg, info) != QDialog::Accepted)
        return FALSE;
    if (bAnswered) {
        rPath = info.strFileName;
    } else {
        const QStringList files = dlg.selectedFiles();
        if (files.isEmpty())
            return FALSE;
        rPath = FwPathFromQString(files.first());
    }
    return !rPath.IsEmpty();
}

BOOL FwPromptFileName(CString& rPath, BOOL bOpen, CDocTemplate* pTemplate, LPCSTR pszProposed)
{
    CString ext;
    QString suffix;
    if (pTemplate && pTemplate->GetDocString(ext, 4) && ext.GetLength() > 1 && ext[0] == '.')
        suffix = FwToQString(ext).mid(1);
    return FwRunFileDialog(rPath, bOpen, FwFileFilter(pTemplate), suffix, pszProposed);
}

BOOL AfxPromptSaveFileName(CString& rPath, LPCSTR pszFilterName, LPCSTR pszExt, LPCSTR pszProposed)
{
    const QString suffix = pszExt && pszExt[0] == '.' ? FwToQString(pszExt + 1) : QString();
    return FwRunFileDialog(rPath, FALSE, FwToQString(pszFilterName), suffix, pszProposed);
}
