// The framework's File Open and File Save As prompts.
#include <QFileDialog>

#include "framework/qt/FwFrame.h"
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

BOOL FwPromptFileName(CString& rPath, BOOL bOpen, CDocTemplate* pTemplate, LPCSTR pszProposed)
{
    CString title;
    title.LoadString(bOpen ? AFX_IDS_OPENFILE : AFX_IDS_SAVEFILE);

    QFileDialog dlg(FwOwnerWidget(nullptr), FwToQString(title));
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    dlg.setAcceptMode(bOpen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dlg.setFileMode(bOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dlg.setNameFilter(FwFileFilter(pTemplate));
    CString ext;
    if (pTemplate && pTemplate->GetDocString(ext, 4) && ext.GetLength() > 1 && ext[0] == '.')
        dlg.setDefaultSuffix(FwToQString(ext).mid(1));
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
    int r = FwExecModal(&dlg, info);
    if (r != QDialog::Accepted)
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
