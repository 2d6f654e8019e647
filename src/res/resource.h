// The program's resource numbers and its own window messages.
#pragma once

#include "framework/afxres.h"

// Templates, menu, accelerators, icons (2 names the frame's menu, accelerator
// table, icon and document string).
#define IDR_MAINFRAME 2
#define IDD_ABOUTBOX 100
#define IDD_TYPING_FORM 101
#define IDD_PLAYER 102
#define IDD_GOALS 103
#define IDD_REMINDER 104
#define IDD_RANKING 105
#define IDD_PROGRESS 110
#define IDD_CLASS_REPORT 111

#define IDI_MOOD1 108   // straight mouth
#define IDI_MOOD2 109   // smile
#define IDI_MOOD3 110   // laugh

#define IDB_KEYBOARD 110
#define IDB_KEYCAP 113
#define IDB_KEYCAP_DOWN 115
#define IDB_HANDS 200
#define IDB_FINGER_MARKER 201
#define IDB_SHIFT_MARKER 202

#define IDC_STATIC (-1)

// Form 101
#define IDC_EXIT 102
#define IDC_GOALS 104
#define IDC_KEYBOARD 105
#define IDC_HANDS 106
#define IDC_GRADE_LABEL 108
#define IDC_DRILL_EDIT 114
#define IDC_START 115
#define IDC_LINE 119
#define IDC_TYPING 120
#define IDC_LESSON 121
#define IDC_EXERCISE 122
#define IDC_END 123
#define IDC_MOOD 124
#define IDC_TIME 125
#define IDC_GOAL_TIME 126
#define IDC_PREV_TIME 127
#define IDC_ACCURACY 128
#define IDC_PREV_ACCURACY 129
#define IDC_GOAL_ACCURACY 130
#define IDC_SPEED 131
#define IDC_PREV_SPEED 132
#define IDC_GOAL_SPEED 133
#define IDC_GRADE 134
#define IDC_PREVIOUS 135
#define IDC_NEXT 136

// Dialog 102
#define IDC_PLAYER_NAME 103
#define IDC_PLAYER_LIST 107
// Dialog 103
#define IDC_GOAL_SPEED_EDIT 104
#define IDC_GOAL_ACCURACY_EDIT 200
// Dialog 105
#define IDC_RANKING_LIST 109
// Dialog 110
#define IDC_PROGRESS_CHART 140
#define IDC_PROGRESS_HEATMAP 141
#define IDC_PROGRESS_KEYS 142
#define IDC_PROGRESS_CONFUSED 143
#define IDC_PROGRESS_SUMMARY 144
#define IDC_WEAK_DRILL 145
#define IDC_CLASS_REPORT 146
// Dialog 111
#define IDC_REPORT_TABLE 150
#define IDC_REPORT_EXPORT 151
#define IDC_REPORT_PRINT 152

// Menu commands
#define ID_PRACTICE 32768
#define ID_EXAM 32769
#define ID_RANKING 32772
#define ID_PROGRESS 32780

// Strings
#define IDS_REGISTER_FILE 144
#define IDS_COURSE_FILE 145
#define IDS_NO_COURSE 146
#define IDS_LESSON_FMT 147
#define IDS_EXERCISE_FMT 148
#define IDS_DRILL 149
#define IDS_SAVE_FAILED 150
#define IDS_REGISTER_FULL 151
#define IDS_EXAMS 152
#define IDS_CONFIRM_EXIT 153
// 200 to 219: the register and data files shared by a lab
#define IDS_REGISTER_UNREADABLE 200
#define IDS_COURSE_TOO_LARGE 201
// 220-224: the help window's texts, numbered by the framework
// (AFX_IDS_HELP_TITLE and the following in framework/afxres.h).
#define IDS_FINGERTIPS 256
#define IDS_HISTORY_FILE 260
#define IDS_HISTORY_FAILED 261
#define IDS_LATIN_LAYOUT 262
#define IDS_DRILL_REMAINING 263
#define IDS_PROGRESS_ACCURACY 264
#define IDS_PROGRESS_SPEED 265
#define IDS_PROGRESS_GOAL_ACCURACY 266
#define IDS_PROGRESS_GOAL_SPEED 267
#define IDS_PROGRESS_KEY_COLUMNS 268
#define IDS_PROGRESS_CONFUSED_COLUMNS 269
#define IDS_PROGRESS_SUMMARY 270
#define IDS_REPORT_COLUMNS 271
#define IDS_REPORT_TITLE 272
#define IDS_REPORT_CSV_FILTER 273
#define IDS_REPORT_SAVE_FAILED 274
#define IDS_PROGRESS_NO_WEAK_KEYS 275
#define IDS_PROGRESS_KEY_TIP 276
#define IDS_PROGRESS_SLOW 277
#define IDS_PROGRESS_CHART_NAME 278
#define IDS_PROGRESS_HEATMAP_NAME 279
#define IDS_REPORT_PRINT_FAILED 280
#define IDS_REPORT_CSV_NAME 281
#define IDS_PROGRESS_SPACE 283
// Names for screen readers; the face's three levels and the ten fingers
// follow each other.
#define IDS_NAME_LINE 300
#define IDS_NAME_TYPING 301
#define IDS_NAME_LESSON 302
#define IDS_NAME_EXERCISE 303
#define IDS_NAME_MOOD1 304
#define IDS_NAME_HANDS 307
#define IDS_NAME_SPACE 308
#define IDS_NAME_SHIFT_WITH 309
#define IDS_NAME_KEYBOARD 310
#define IDS_NAME_FINGER1 311
#define IDS_MISSED_ACCURACY 512
#define IDS_MISSED_SPEED 513
#define IDS_MISSED_BOTH 514
#define IDS_REACHED_BOTH 515
#define IDS_END_OF_LESSONS 516
#define IDS_END_OF_EXAM 517

// The view's own messages
#define WM_TUTOR_NEXT (WM_USER + 100)      // 1124
#define WM_TUTOR_PREVIOUS (WM_USER + 101)  // 1125
#define WM_TUTOR_SETMODE (WM_USER + 102)   // 1126
#define WM_TUTOR_GETMODE (WM_USER + 103)   // 1127
#define WM_TUTOR_REMIND (WM_USER + 104)    // 1128
#define WM_TUTOR_RANKING (WM_USER + 105)   // 1129
#define WM_TUTOR_PROGRESS (WM_USER + 106)  // 1130

// The program's resources, for AfxSetResourceTable.
struct ResourceTable;
const ResourceTable* TutorResources();
