# The layers of the program: each folder of src/ and the folders it may use.
# This table is the only statement of the rule: tutor_library refuses a link
# to a folder outside it, and the test "layers" (cmake/CheckLayers.cmake)
# fails when a file includes a header of a folder outside it.
#
#   framework <- res <- data, guide <- dialogs (data) <- typing <- app
set(TUTOR_LAYERS framework res data guide dialogs typing app)
set(TUTOR_MAY_USE_framework "")
set(TUTOR_MAY_USE_res framework)
set(TUTOR_MAY_USE_data framework res)
set(TUTOR_MAY_USE_guide framework res)
set(TUTOR_MAY_USE_dialogs framework res data)
set(TUTOR_MAY_USE_typing framework res data guide dialogs)
set(TUTOR_MAY_USE_app framework res data guide dialogs typing)

# The parts of the framework: each a folder of src/framework and a static
# library, gathered by the INTERFACE library "framework" that the folders
# above link. TUTOR_FW_USES_<part> names the parts whose code it calls
# (linked PUBLIC) and whose headers it may include.
#
#   runtime  the Qt-free run-time (CString, CTime, CPtrArray, text-file
#            reader, raw files, profile, paths, code page 1253, AfxAtoi16,
#            AfxRand, the resource look-up): the library tutor_runtime, which
#            the program, the tools and the tests share. It uses no other
#            part and includes no Qt header.
#   qt       the Qt peers of the window classes (Fw*), the toolkit set-up and
#            the chart module: the one part that includes Qt (and X11,
#            xkbcommon, libcanberra). The other parts see the widget side
#            only through its Qt-free headers (FwPeerApi.h, FwWnd.h, FwDraw.h,
#            FwDlg.h, FwDocView.h, FwHelpWindow.h, ...), are built without
#            Qt on their include path, and may not include a header of qt/
#            that brings Qt with it.
#   gdi      CDC, pictures, fonts (their painting and the icons: qt/).
#   wnd      CObject, CCmdTarget, CWnd, CCmdUI, the controls.
#   dlg      CDialog, DDX, message boxes, file dialogs, the test seams.
#   docview  CWinApp, CDocument, the templates, CFrameWnd, CView, CFormView,
#            CStatusBar, the session end.
#   help     the help file's topics and the help mode (the window: qt/).
#
# Above the run-time the parts call each other both ways (a window and its
# peer; the application and main window any part may ask for), so they link
# as one group.
set(TUTOR_FRAMEWORK_PARTS runtime qt gdi wnd dlg docview help)
set(TUTOR_FW_TARGET_runtime tutor_runtime)
foreach(part IN ITEMS qt gdi wnd dlg docview help)
  set(TUTOR_FW_TARGET_${part} framework_${part})
endforeach()
set(TUTOR_FW_USES_runtime "")
set(TUTOR_FW_USES_qt runtime gdi wnd dlg docview)
set(TUTOR_FW_USES_gdi runtime qt wnd)
set(TUTOR_FW_USES_wnd runtime qt gdi docview)
set(TUTOR_FW_USES_dlg runtime qt wnd docview)
set(TUTOR_FW_USES_docview runtime qt gdi wnd dlg help)
set(TUTOR_FW_USES_help runtime qt wnd dlg docview)
