// The toolkit's own texts in Greek: a translator of Qt's that answers from
// the program's string table.
#include <QCoreApplication>
#include <QHash>
#include <QTranslator>

#include "framework/qt/FwPeer.h"
#include "framework/qt/FwToolkitTexts.h"

namespace {

// What the toolkit shows of its own and the string that says it in Greek.
// The texts are Qt's exactly (its access keys, placeholders, line breaks);
// the same English in two classes is one string. Texts left out stay as Qt
// has them: key names (Ctrl, Shift), page sizes (A4, Letter), units.
const FwToolkitText kTexts[] = {
    {"QLineEdit", "&Undo", AFX_IDS_TOOLKIT_EDIT + 0},
    {"QWidgetTextControl", "&Undo", AFX_IDS_TOOLKIT_EDIT + 0},
    {"QLineEdit", "&Redo", AFX_IDS_TOOLKIT_EDIT + 1},
    {"QWidgetTextControl", "&Redo", AFX_IDS_TOOLKIT_EDIT + 1},
    {"QLineEdit", "Cu&t", AFX_IDS_TOOLKIT_EDIT + 2},
    {"QWidgetTextControl", "Cu&t", AFX_IDS_TOOLKIT_EDIT + 2},
    {"QLineEdit", "&Copy", AFX_IDS_TOOLKIT_EDIT + 3},
    {"QWidgetTextControl", "&Copy", AFX_IDS_TOOLKIT_EDIT + 3},
    {"QLineEdit", "&Paste", AFX_IDS_TOOLKIT_EDIT + 4},
    {"QWidgetTextControl", "&Paste", AFX_IDS_TOOLKIT_EDIT + 4},
    {"QLineEdit", "Delete", AFX_IDS_TOOLKIT_EDIT + 5},
    {"QWidgetTextControl", "Delete", AFX_IDS_TOOLKIT_EDIT + 5},
    {"QLineEdit", "Select All", AFX_IDS_TOOLKIT_EDIT + 6},
    {"QWidgetTextControl", "Select All", AFX_IDS_TOOLKIT_EDIT + 6},
    {"QWidgetTextControl", "Copy &Link Location", AFX_IDS_TOOLKIT_EDIT + 7},
    {"QAbstractSpinBox", "&Select All", AFX_IDS_TOOLKIT_EDIT + 8},
    {"QAbstractSpinBox", "&Step up", AFX_IDS_TOOLKIT_EDIT + 9},
    {"QAbstractSpinBox", "Step &down", AFX_IDS_TOOLKIT_EDIT + 10},
    {"QPlatformTheme", "OK", AFX_IDS_TOOLKIT_BUTTON + 0},
    {"QPlatformTheme", "Cancel", AFX_IDS_TOOLKIT_BUTTON + 1},
    {"QPlatformTheme", "Open", AFX_IDS_TOOLKIT_BUTTON + 2},
    {"QPlatformTheme", "Save", AFX_IDS_TOOLKIT_BUTTON + 3},
    {"QPlatformTheme", "Save All", AFX_IDS_TOOLKIT_BUTTON + 4},
    {"QPlatformTheme", "&Yes", AFX_IDS_TOOLKIT_BUTTON + 5},
    {"QPlatformTheme", "&No", AFX_IDS_TOOLKIT_BUTTON + 6},
    {"QPlatformTheme", "Yes to &All", AFX_IDS_TOOLKIT_BUTTON + 7},
    {"QPlatformTheme", "N&o to All", AFX_IDS_TOOLKIT_BUTTON + 8},
    {"QPlatformTheme", "Abort", AFX_IDS_TOOLKIT_BUTTON + 9},
    {"QPlatformTheme", "Retry", AFX_IDS_TOOLKIT_BUTTON + 10},
    {"QPlatformTheme", "Ignore", AFX_IDS_TOOLKIT_BUTTON + 11},
    {"QPlatformTheme", "Close", AFX_IDS_TOOLKIT_BUTTON + 12},
    {"QPlatformTheme", "Discard", AFX_IDS_TOOLKIT_BUTTON + 13},
    {"QPlatformTheme", "Help", AFX_IDS_TOOLKIT_BUTTON + 14},
    {"QPlatformTheme", "Apply", AFX_IDS_TOOLKIT_BUTTON + 15},
    {"QPlatformTheme", "Reset", AFX_IDS_TOOLKIT_BUTTON + 16},
    {"QPlatformTheme", "Restore Defaults", AFX_IDS_TOOLKIT_BUTTON + 17},
    {"QFileDialog", "Look in:", AFX_IDS_TOOLKIT_FILEDLG + 0},
    {"QFileDialog", "Back", AFX_IDS_TOOLKIT_FILEDLG + 1},
    {"QFileDialog", "Go back", AFX_IDS_TOOLKIT_FILEDLG + 2},
    {"QFileDialog", "Forward", AFX_IDS_TOOLKIT_FILEDLG + 3},
    {"QFileDialog", "Go forward", AFX_IDS_TOOLKIT_FILEDLG + 4},
    {"QFileDialog", "Parent Directory", AFX_IDS_TOOLKIT_FILEDLG + 5},
    {"QFileDialog", "Go to the parent directory", AFX_IDS_TOOLKIT_FILEDLG + 6},
    {"QFileDialog", "Create New Folder", AFX_IDS_TOOLKIT_FILEDLG + 7},
    {"QFileDialog", "Create a New Folder", AFX_IDS_TOOLKIT_FILEDLG + 8},
    {"QFileDialog", "List View", AFX_IDS_TOOLKIT_FILEDLG + 9},
    {"QFileDialog", "Change to list view mode", AFX_IDS_TOOLKIT_FILEDLG + 10},
    {"QFileDialog", "Detail View", AFX_IDS_TOOLKIT_FILEDLG + 11},
    {"QFileDialog", "Change to detail view mode", AFX_IDS_TOOLKIT_FILEDLG + 12},
    {"QFileDialog", "Sidebar", AFX_IDS_TOOLKIT_FILEDLG + 13},
    {"QFileDialog", "List of places and bookmarks", AFX_IDS_TOOLKIT_FILEDLG + 14},
    {"QFileDialog", "Files", AFX_IDS_TOOLKIT_FILEDLG + 15},
    {"QFileDialog", "Files of type:", AFX_IDS_TOOLKIT_FILEDLG + 16},
    {"QFileDialog", "File &name:", AFX_IDS_TOOLKIT_FILEDLG + 17},
    {"QFileDialog", "&Open", AFX_IDS_TOOLKIT_FILEDLG + 18},
    {"QFileDialog", "&Save", AFX_IDS_TOOLKIT_FILEDLG + 19},
    {"QFileDialog", "All Files (*)", AFX_IDS_TOOLKIT_FILEDLG + 20},
    {"QFileDialog", "Show ", AFX_IDS_TOOLKIT_FILEDLG + 21},
    {"QFileDialog", "&Rename", AFX_IDS_TOOLKIT_FILEDLG + 22},
    {"QFileDialog", "&Delete", AFX_IDS_TOOLKIT_FILEDLG + 23},
    {"QFileDialog", "Show &hidden files", AFX_IDS_TOOLKIT_FILEDLG + 24},
    {"QFileDialog", "&New Folder", AFX_IDS_TOOLKIT_FILEDLG + 25},
    {"QFileDialog", "Remove", AFX_IDS_TOOLKIT_FILEDLG + 26},
    {"QFileDialog", "%1 already exists.\nDo you want to replace it?", AFX_IDS_TOOLKIT_FILEDLG + 27},
    {"QFileDialog", "%1\nFile not found.\nPlease verify the correct file name was given.", AFX_IDS_TOOLKIT_FILEDLG + 28},
    {"QFileDialog", "%1\nDirectory not found.\nPlease verify the correct directory name was given.", AFX_IDS_TOOLKIT_FILEDLG + 29},
    {"QFileDialog", "'%1' is write protected.\nDo you want to delete it anyway?", AFX_IDS_TOOLKIT_FILEDLG + 30},
    {"QFileDialog", "Are you sure you want to delete '%1'?", AFX_IDS_TOOLKIT_FILEDLG + 31},
    {"QFileDialog", "Could not delete directory.", AFX_IDS_TOOLKIT_FILEDLG + 32},
    {"QFileDialog", "Recent Places", AFX_IDS_TOOLKIT_FILEDLG + 33},
    {"QFileDialog", "New Folder", AFX_IDS_TOOLKIT_FILEDLG + 34},
    {"QFileDialog", "Directory:", AFX_IDS_TOOLKIT_FILEDLG + 35},
    {"QFileSystemModel", "Computer", AFX_IDS_TOOLKIT_FILEDLG + 36},
    {"QFileSystemModel", "Name", AFX_IDS_TOOLKIT_FILEDLG + 37},
    {"QFileSystemModel", "Size", AFX_IDS_TOOLKIT_FILEDLG + 38},
    {"QFileSystemModel", "Type", AFX_IDS_TOOLKIT_FILEDLG + 39},
    {"QFileSystemModel", "Date Modified", AFX_IDS_TOOLKIT_FILEDLG + 40},
    {"QAbstractFileIconProvider", "Drive", AFX_IDS_TOOLKIT_FILEDLG + 41},
    {"QAbstractFileIconProvider", "Folder", AFX_IDS_TOOLKIT_FILEDLG + 42},
    {"QAbstractFileIconProvider", "Unknown", AFX_IDS_TOOLKIT_FILEDLG + 43},
    {"QPrintDialog", "Print", AFX_IDS_TOOLKIT_PRINT + 0},
    {"QPrintDialog", "&Print", AFX_IDS_TOOLKIT_PRINT + 1},
    {"QPrintDialog", "&Options >>", AFX_IDS_TOOLKIT_PRINT + 2},
    {"QPrintDialog", "&Options <<", AFX_IDS_TOOLKIT_PRINT + 3},
    {"QPrintDialog", "All Pages", AFX_IDS_TOOLKIT_PRINT + 4},
    {"QPrintDialog", "Odd Pages", AFX_IDS_TOOLKIT_PRINT + 5},
    {"QPrintDialog", "Even Pages", AFX_IDS_TOOLKIT_PRINT + 6},
    {"QPrintDialog", "Print to File (PDF)", AFX_IDS_TOOLKIT_PRINT + 7},
    {"QPrintDialog", "Local file", AFX_IDS_TOOLKIT_PRINT + 8},
    {"QPrintDialog", "Write PDF file", AFX_IDS_TOOLKIT_PRINT + 9},
    {"QPrintDialog", "Print To File ...", AFX_IDS_TOOLKIT_PRINT + 10},
    {"QPrintDialog", "%1 is a directory.\nPlease choose a different file name.", AFX_IDS_TOOLKIT_PRINT + 11},
    {"QPrintDialog", "%1 already exists.\nDo you want to overwrite it?", AFX_IDS_TOOLKIT_PRINT + 12},
    {"QPrintDialog", "File %1 is not writable.\nPlease choose a different file name.", AFX_IDS_TOOLKIT_PRINT + 13},
    {"QPrintDialog", "Options 'Pages Per Sheet' and 'Page Set' cannot be used together.\nPlease turn one of those options off.", AFX_IDS_TOOLKIT_PRINT + 14},
    {"QPrintDialog", "%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, '-' to define ranges and make sure ranges do not intersect with each other.", AFX_IDS_TOOLKIT_PRINT + 15},
    {"QPrintDialog", "Invalid Pages Definition", AFX_IDS_TOOLKIT_PRINT + 16},
    {"QPrintDialog", "Left to Right, Top to Bottom", AFX_IDS_TOOLKIT_PRINT + 17},
    {"QPrintDialog", "Left to Right, Bottom to Top", AFX_IDS_TOOLKIT_PRINT + 18},
    {"QPrintDialog", "Right to Left, Bottom to Top", AFX_IDS_TOOLKIT_PRINT + 19},
    {"QPrintDialog", "Right to Left, Top to Bottom", AFX_IDS_TOOLKIT_PRINT + 20},
    {"QPrintDialog", "Bottom to Top, Left to Right", AFX_IDS_TOOLKIT_PRINT + 21},
    {"QPrintDialog", "Bottom to Top, Right to Left", AFX_IDS_TOOLKIT_PRINT + 22},
    {"QPrintDialog", "Top to Bottom, Left to Right", AFX_IDS_TOOLKIT_PRINT + 23},
    {"QPrintDialog", "Top to Bottom, Right to Left", AFX_IDS_TOOLKIT_PRINT + 24},
    {"QPrintWidget", "Printer", AFX_IDS_TOOLKIT_PRINT + 25},
    {"QPrintWidget", "&Name:", AFX_IDS_TOOLKIT_PRINT + 26},
    {"QPrintWidget", "P&roperties", AFX_IDS_TOOLKIT_PRINT + 27},
    {"QPrintWidget", "Location:", AFX_IDS_TOOLKIT_PRINT + 28},
    {"QPrintWidget", "Preview", AFX_IDS_TOOLKIT_PRINT + 29},
    {"QPrintWidget", "Type:", AFX_IDS_TOOLKIT_PRINT + 30},
    {"QPrintWidget", "Output &file:", AFX_IDS_TOOLKIT_PRINT + 31},
    {"QPrintSettingsOutput", "Print range", AFX_IDS_TOOLKIT_PRINT + 32},
    {"QPrintSettingsOutput", "Print all", AFX_IDS_TOOLKIT_PRINT + 33},
    {"QPrintSettingsOutput", "Pages from", AFX_IDS_TOOLKIT_PRINT + 34},
    {"QPrintSettingsOutput", "to", AFX_IDS_TOOLKIT_PRINT + 35},
    {"QPrintSettingsOutput", "Pages", AFX_IDS_TOOLKIT_PRINT + 36},
    {"QPrintSettingsOutput", "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.", AFX_IDS_TOOLKIT_PRINT + 37},
    {"QPrintSettingsOutput", "Current Page", AFX_IDS_TOOLKIT_PRINT + 38},
    {"QPrintSettingsOutput", "Selection", AFX_IDS_TOOLKIT_PRINT + 39},
    {"QPrintSettingsOutput", "Page Set:", AFX_IDS_TOOLKIT_PRINT + 40},
    {"QPrintSettingsOutput", "Output Settings", AFX_IDS_TOOLKIT_PRINT + 41},
    {"QPrintSettingsOutput", "Copies:", AFX_IDS_TOOLKIT_PRINT + 42},
    {"QPrintSettingsOutput", "Collate", AFX_IDS_TOOLKIT_PRINT + 43},
    {"QPrintSettingsOutput", "Reverse", AFX_IDS_TOOLKIT_PRINT + 44},
    {"QPrintSettingsOutput", "Copies", AFX_IDS_TOOLKIT_PRINT + 45},
    {"QPrintSettingsOutput", "Color Mode", AFX_IDS_TOOLKIT_PRINT + 46},
    {"QPrintSettingsOutput", "Color", AFX_IDS_TOOLKIT_PRINT + 47},
    {"QPrintSettingsOutput", "Grayscale", AFX_IDS_TOOLKIT_PRINT + 48},
    {"QPrintSettingsOutput", "Double Sided Printing", AFX_IDS_TOOLKIT_PRINT + 49},
    {"QPrintSettingsOutput", "Off", AFX_IDS_TOOLKIT_PRINT + 50},
    {"QPrintSettingsOutput", "Long side binding", AFX_IDS_TOOLKIT_PRINT + 51},
    {"QPrintSettingsOutput", "Short side binding", AFX_IDS_TOOLKIT_PRINT + 52},
    {"QPrintSettingsOutput", "Options", AFX_IDS_TOOLKIT_PRINT + 53},
    {"QTabBar", "Scroll Left", AFX_IDS_TOOLKIT_PRINT + 54},
    {"QTabBar", "Scroll Right", AFX_IDS_TOOLKIT_PRINT + 55},
    {"QPrintPropertiesDialog", "Printer Properties", AFX_IDS_TOOLKIT_PRINT + 56},
    {"QPrintPropertiesDialog", "Job Options", AFX_IDS_TOOLKIT_PRINT + 57},
    {"QPrintPropertiesWidget", "Page", AFX_IDS_TOOLKIT_PRINT + 58},
    {"QPrintPropertiesWidget", "Advanced", AFX_IDS_TOOLKIT_PRINT + 59},
    {"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them.", AFX_IDS_TOOLKIT_PRINT + 60},
    {"QPageSetupWidget", "Paper", AFX_IDS_TOOLKIT_PRINT + 61},
    {"QPageSetupWidget", "Page size:", AFX_IDS_TOOLKIT_PRINT + 62},
    {"QPageSetupWidget", "Width:", AFX_IDS_TOOLKIT_PRINT + 63},
    {"QPageSetupWidget", "Height:", AFX_IDS_TOOLKIT_PRINT + 64},
    {"QPageSetupWidget", "Paper source:", AFX_IDS_TOOLKIT_PRINT + 65},
    {"QPageSetupWidget", "Orientation", AFX_IDS_TOOLKIT_PRINT + 66},
    {"QPageSetupWidget", "Portrait", AFX_IDS_TOOLKIT_PRINT + 67},
    {"QPageSetupWidget", "Landscape", AFX_IDS_TOOLKIT_PRINT + 68},
    {"QPageSetupWidget", "Reverse landscape", AFX_IDS_TOOLKIT_PRINT + 69},
    {"QPageSetupWidget", "Reverse portrait", AFX_IDS_TOOLKIT_PRINT + 70},
    {"QPageSetupWidget", "Margins", AFX_IDS_TOOLKIT_PRINT + 71},
    {"QPageSetupWidget", "top margin", AFX_IDS_TOOLKIT_PRINT + 72},
    {"QPageSetupWidget", "left margin", AFX_IDS_TOOLKIT_PRINT + 73},
    {"QPageSetupWidget", "right margin", AFX_IDS_TOOLKIT_PRINT + 74},
    {"QPageSetupWidget", "bottom margin", AFX_IDS_TOOLKIT_PRINT + 75},
    {"QPageSetupWidget", "Page Layout", AFX_IDS_TOOLKIT_PRINT + 76},
    {"QPageSetupWidget", "Page order:", AFX_IDS_TOOLKIT_PRINT + 77},
    {"QPageSetupWidget", "Pages per sheet:", AFX_IDS_TOOLKIT_PRINT + 78},
    {"QPageSetupWidget", "Millimeters (mm)", AFX_IDS_TOOLKIT_PRINT + 79},
    {"QPageSetupWidget", "Inches (in)", AFX_IDS_TOOLKIT_PRINT + 80},
    {"QPageSetupWidget", "Points (pt)", AFX_IDS_TOOLKIT_PRINT + 81},
    {"QPageSetupWidget", "Custom", AFX_IDS_TOOLKIT_PRINT + 82},
    {"QPrintPreviewDialog", "Page Setup", AFX_IDS_TOOLKIT_PRINT + 83},
    {"QCupsJobWidget", "Job", AFX_IDS_TOOLKIT_PRINT + 84},
    {"QCupsJobWidget", "Job Control", AFX_IDS_TOOLKIT_PRINT + 85},
    {"QCupsJobWidget", "Scheduled printing:", AFX_IDS_TOOLKIT_PRINT + 86},
    {"QCupsJobWidget", "Billing information:", AFX_IDS_TOOLKIT_PRINT + 87},
    {"QCupsJobWidget", "Job priority:", AFX_IDS_TOOLKIT_PRINT + 88},
    {"QCupsJobWidget", "Banner Pages", AFX_IDS_TOOLKIT_PRINT + 89},
    {"QCupsJobWidget", "End:", AFX_IDS_TOOLKIT_PRINT + 90},
    {"QCupsJobWidget", "Start:", AFX_IDS_TOOLKIT_PRINT + 91},
    {"QCupsJobWidget", "Print Immediately", AFX_IDS_TOOLKIT_PRINT + 92},
    {"QCupsJobWidget", "Hold Indefinitely", AFX_IDS_TOOLKIT_PRINT + 93},
    {"QCupsJobWidget", "Day (06:00 to 17:59)", AFX_IDS_TOOLKIT_PRINT + 94},
    {"QCupsJobWidget", "Night (18:00 to 05:59)", AFX_IDS_TOOLKIT_PRINT + 95},
    {"QCupsJobWidget", "Second Shift (16:00 to 23:59)", AFX_IDS_TOOLKIT_PRINT + 96},
    {"QCupsJobWidget", "Third Shift (00:00 to 07:59)", AFX_IDS_TOOLKIT_PRINT + 97},
    {"QCupsJobWidget", "Weekend (Saturday to Sunday)", AFX_IDS_TOOLKIT_PRINT + 98},
    {"QCupsJobWidget", "Specific Time", AFX_IDS_TOOLKIT_PRINT + 99},
    {"QCupsJobWidget", "None", AFX_IDS_TOOLKIT_PRINT + 100},
    {"QCupsJobWidget", "Standard", AFX_IDS_TOOLKIT_PRINT + 101},
    {"QCupsJobWidget", "Unclassified", AFX_IDS_TOOLKIT_PRINT + 102},
    {"QCupsJobWidget", "Confidential", AFX_IDS_TOOLKIT_PRINT + 103},
    {"QCupsJobWidget", "Classified", AFX_IDS_TOOLKIT_PRINT + 104},
    {"QCupsJobWidget", "Secret", AFX_IDS_TOOLKIT_PRINT + 105},
    {"QCupsJobWidget", "Top Secret", AFX_IDS_TOOLKIT_PRINT + 106},
};

}  // namespace

// Hands out the array itself, not a copy: the rows have static storage, so the pointer stays good
// for the whole run and the caller must not free it. The count goes through pCount, which is
// written without a check, so every caller has to pass a real int. The count comes from the
// array's own size, so a row added to or taken out of kTexts needs no change here or in the
// translator below.
const FwToolkitText* FwToolkitTextTable(int* pCount)
{
    *pCount = static_cast<int>(sizeof(kTexts) / sizeof(kTexts[0]));
    // No row marks the end of the table, so a caller has to stop at the count; reading on until a
    // null text would run past the array.
    return kTexts;
}

namespace {

// Answers Qt's requests for texts in two steps: a hash, filled once from the table, leads from
// class and English text to a string ID, and the string table gives the text for that ID at each
// request. Because only IDs are kept, nothing translated is held here between requests. Qt calls
// translate through the QTranslator interface, so the signatures of the overrides have to follow
// that class; no translation file is ever loaded into the base.
class FwToolkitTexts : public QTranslator {
public:
    // The hash is complete when the constructor returns. That matters because installing a
    // translator makes Qt announce a language change, and widgets may ask for their texts again at
    // once. The parent is passed on to QTranslator only to settle who deletes the object.
    explicit FwToolkitTexts(QObject* parent) : QTranslator(parent)
    {
        int nCount = 0;
        // Reads the rows through the public function rather than from kTexts directly, so the
        // translator works from the same rows and count that any other caller of the function
        // gets.
        const FwToolkitText* pTexts = FwToolkitTextTable(&nCount);
        // Each row becomes one entry. The same English under two classes gives two keys with one
        // ID: "&Undo" of QLineEdit and "&Undo" of QWidgetTextControl both lead to
        // AFX_IDS_TOOLKIT_EDIT + 0. If a class and text pair were listed twice, insert would
        // replace the earlier ID without notice and the later row would win, so a pair should
        // stand in the table once.
        for (int i = 0; i < nCount; ++i)
            m_ids.insert(Key(pTexts[i].pszContext, pTexts[i].pszSource), pTexts[i].nID);
    }

    // The disambiguation and the count do not matter: no text of the table
    // means two things in one class, none has a plural.
    QString translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                      int /*n*/) const override
    {
        // Key needs two real C strings, so a null is turned away before it. The default QString
        // returned here is null, not merely empty, and Qt takes a null result as "no translation":
        // it goes on to the next installed translator and in the end to the English source text.
        if (!context || !sourceText)
            return QString();
        // One search serves both questions, whether the text is in the table and which ID it has.
        // constFind also leaves the hash as it is, while operator[] on a hash that can be changed
        // would add an entry for each unknown text. Misses are ordinary here, since Qt asks this
        // translator about every text that goes through its translation calls, not just those of
        // the table.
        const auto it = m_ids.constFind(Key(context, sourceText));
        CString text;
        // The order of the two tests matters: the iterator may be read only once it is known not
        // to be the end. A listed text whose string cannot be loaded ends the same way as one that
        // is not listed, so a missing string shows up as English in the dialog and not as a blank
        // label.
        if (it == m_ids.constEnd() || !text.LoadString(*it))
            return QString();   // Qt keeps its own text
        // The string is returned as loaded, with its markers untouched. Qt fills in %1 only
        // afterwards, so the replacement for "%1 already exists.\nDo you want to replace it?" must
        // hold %1 too, or the file name is lost from the question. In the same way an "&" in the
        // string decides the access key of the button or menu item.
        return FwToQString(text);
    }

    // The base class judges by the translation data it has loaded, and here there is none, so it
    // would report an empty translator. Qt checks this on installation and does not send the
    // language change for an empty one, hence the fixed answer.
    bool isEmpty() const override { return false; }

private:
    // Builds the lookup key for both sides, the filling in the constructor and the search in
    // translate; a change to its form has to stay common to both. The parts are joined as class,
    // zero byte, text: "QLineEdit" and "&Undo" give 9 + 1 + 5 = 15 bytes. Neither argument may be
    // null.
    static QByteArray Key(const char* context, const char* source)
    {
        // This copies the characters, so the key does not depend on how long Qt keeps the strings
        // it passed in.
        QByteArray key(context);
        // A zero byte cannot occur inside either C string, so it marks the border without doubt;
        // joined directly, "ab" with "c" and "a" with "bc" would be the same key. It has to be
        // appended as a char: the string literal "\0" would count as empty and add nothing.
        // QByteArray compares and hashes by its length, so the bytes after the zero still count.
        key += '\0';
        // The text goes in byte for byte, so a match is exact in case, access key, punctuation and
        // spaces. "Copies:" and "Copies" of QPrintSettingsOutput are two entries with two strings,
        // and "Show " of QFileDialog is found only with its trailing space.
        key += source;
        return key;
    }

    // Written only by the constructor; translate, being const, just reads it. A change to that
    // would need thought about threads, as Qt allows translation calls from threads other than the
    // main one.
    QHash<QByteArray, UINT> m_ids;
};

}  // namespace

// Meant to be called once: each call makes and installs a further translator with its own hash. Qt
// asks the translator installed last first, so one installed after this one can answer ahead of it
// for the same texts.
void FwInstallToolkitTexts()
{
    // installTranslator does not take ownership, so the application object is made the parent and
    // deletes the translator when it goes. A local object would not do: QTranslator's destructor
    // takes it out of the application's list, and the texts would be English again as soon as this
    // function returned.
    QCoreApplication::installTranslator(new FwToolkitTexts(QCoreApplication::instance()));
}
