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

# The Qt-free run-time of the framework (strings, time, text and raw files,
# profile, paths, code page 1253, number conversion, the generator, the
# resource look-up): the library tutor_runtime, which the program, the tools
# and the tests share. These files include no Qt header and no window header
# but afxtest.h's seams.
set(TUTOR_RUNTIME_SOURCES
  CString.cpp CPtrArray.cpp CTime.cpp CTextFileReader.cpp CodePage1253.cpp
  FileIO.cpp Paths.cpp Profile.cpp RunTime.cpp ResourceTable.cpp)
