// The File Save As prompt for a file of a given kind.
#include <QFileDialog>

#include "framework/qt/FwPeer.h"
#include "framework/afxctrls.h"
#include "framework/afxtest.h"

// Asks where to save a file and puts the path in rPath, returning FALSE on cancel or an empty
// path. FwExecModal runs the dialog with a box description whose callback can answer it from code.
// The path then comes from that description, otherwise from the dialog's own selection.
BOOL AfxPromptSaveFileName(CString& rPath, LPCSTR pszFilterName, LPCSTR pszExt, LPCSTR pszProposed)
{
    CString title;
    title.LoadString(AFX_IDS_SAVEFILE);
    QFileDialog dlg(FwOwnerWidget(nullptr), FwToQString(title));
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    dlg.setNameFilter(FwToQString(pszFilterName));
    // The suffix is handed over without its dot: ".txt" becomes "txt".
    if (pszExt && pszExt[0] == '.')
        dlg.setDefaultSuffix(FwToQString(pszExt + 1));
    if (pszProposed && *pszProposed)
        dlg.selectFile(FwToQString(pszProposed));

    CModalBox info;
    info.bMessageBox = FALSE;
    info.strCaption = title;
    info.strFileName = pszProposed;
    bool bAnswered = false;
    info.m_fnAnswer = [&dlg, &bAnswered](int nResult) {
        bAnswered = true;
        // The qualified calls go straight to QDialog, past QFileDialog's own accept and its checks
        // of the selected name.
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
        rPath = QFile::encodeName(files.first()).constData();
    }
    return !rPath.IsEmpty();
}
