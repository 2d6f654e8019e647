// The string table: the program's texts (Greek) and the framework's own
// prompts and messages (English), in UTF-8.
#include "res/ResTables.h"

#include "res/resource.h"

namespace {

// Each row pairs a resource number with its text, and the numbers must agree with resource.h: 147
// is IDS_LESSON_FMT, whose %d turns lesson 3 into "3ο Μάθημα". Rows 32768, 32769 and 32772 share
// the numbers of ID_PRACTICE, ID_EXAM and ID_RANKING, so renumbering a command means changing its
// row too. %1 and %2 mark places for inserted text and must survive rewording. Row 256 is data in
// the form ParseFingertips reads: ten x,y pairs, from (16,54) to (216,54). Row 2 packs five fields
// parted by \n, so their order matters. Row 224 is one text: its adjacent pieces join because no
// commas part them.
const StringTemplate kStrings[] = {
    {2, "Εκμάθηση Πληκτρολογίου μέσω Υπολογιστή\nTyping\nTYPING Document\nTYPING Files (*.typ)\n.typ"},
    {144, "vostrel.inf"},
    {145, "vostrel.dat"},
    {146, "ΠΡΟΒΛΗΜΑ: Δεν βρέθηκε το αρχείο %1. Το πρόγραμμα διακόπτεται."},
    {147, "%dο Μάθημα"},
    {148, "%dη Άσκηση"},
    {149, "Εξάσκηση"},
    {150, "Λάθος κατά την διαδικασία της αποθήκευσης των αποτελεσμάτων."},
    {151, "Δεν υπάρχει χώρος για νέους παίκτες."},
    {152, "Εξετάσεις"},
    {153, "Να σταματήσει η εκτέλεση του προγράμματος ;"},
    {220, "Βοήθεια - %1"},
    {221, "&Πίσω"},
    {222, "&Εμπρός"},
    {223, "&Περιεχόμενα"},
    {224, "<h2>Χρήση της βοήθειας</h2>"
          "<p>Πιέστε <b>F1</b> για βοήθεια για το παράθυρο στο οποίο εργάζεστε.</p>"
          "<p>Πιέστε <b>Shift+F1</b> και μετά κάντε κλικ σε ένα κουμπί, μια λίστα ή ένα πεδίο για βοήθεια "
          "γι' αυτό· το <b>Esc</b> βγαίνει από αυτή την κατάσταση χωρίς βοήθεια.</p>"
          "<p>Η εντολή «Περιεχόμενα» του μενού Βοήθεια δείχνει την αρχή του αρχείου βοήθειας. "
          "Κάντε κλικ σε μια υπογραμμισμένη λέξη για να πάτε στο θέμα της· τα κουμπιά «Πίσω» και "
          "«Εμπρός» σας ξαναφέρνουν στα θέματα που είδατε· το <b>Esc</b> κλείνει το παράθυρο.</p>"},
    {256, "16,54;30,38;50,31;67,39;88,79;146,79;165,40;181,31;202,38;216,54"},
    {512, "Τα καταφέρατε στην ταχύτητα, αλλά χάσατε το στόχο στην ακρίβεια.  Μην ξεχνάτε ότι προέχει να μην κάνετε λάθη."},
    {513, "Τα καταφέρατε στην ακρίβεια, αλλά χάσατε το στόχο στο χρόνο. Την επόμενη φορά θα πάτε καλύτερα."},
    {514, "Δεν φτάσατε το στόχο ούτε στην ακρίβεια ουτε στην ταχύτητα. Προσπαθείστε περισσότερο την επόμενη φορά...."},
    {515, "Μπράβο!!!! Τα καταφέρατε να ξεπεράσετε του στόχους σας και στην ταχύτητα και στην ακρίβεια. Εμπρός για άλλη μια δοκιμή..."},
    {516, "Εδώ τελειώνουν τα μαθήματα. Μπορείται να τις επαναλάβετε ή να προχωρήσετε στις εξετάσεις."},
    {517, "Τελειώσατε τις εξετάσεις με βαθμό %1 στα %2."},
    {32768, "Ασκήσεις πληκτρολόγησης"},
    {32769, "Εξετάσεις και βαθμολογία"},
    {32772, "Κατάσταση επιτυχίας κατά βαθμό"},
    {57344, "Εκμάθηση Πληκτρολογίου μέσω Υπολογιστή"},
    {57345, "Για βοήθεια πιέστε F1"},
    {57346, "Επιλέξτε ένα αντικείμενο για να πάρετε βοήθεια"},
    {57600, "Create a new document"},
    {57601, "Open an existing document"},
    {57602, "Close the active document"},
    {57603, "Save the active document"},
    {57604, "Save the active document with a new name"},
    {57616, "Open this document"},
    {57617, "Open this document"},
    {57618, "Open this document"},
    {57619, "Open this document"},
    {57632, "Erase the selection"},
    {57633, "Erase everything"},
    {57634, "Copy the selection and put it on the Clipboard"},
    {57635, "Cut the selection and put it on the Clipboard"},
    {57636, "Find the specified text"},
    {57637, "Insert Clipboard contents"},
    {57640, "Repeat the last action"},
    {57641, "Replace specific text with different text"},
    {57642, "Select the entire document"},
    {57643, "Undo the last action"},
    {57644, "Redo the previously undone action"},
    {57664, "Πληροφορίες για το πρόγραμμα"},
    {57665, "Έξοδος από το πρόγραμμα"},
    {57666, "Περιεχόμενα αρχείου βοήθειας"},
    {57667, "Display instructions about how to use help"},
    {57668, "Display help for clicked on buttons, menus and windows"},
    {57669, "Display help for current task or command"},
    {57680, "Switch to the next window pane"},
    {57681, "Switch back to the previous window pane"},
    {59136, "EXT"},
    {59137, "CAP"},
    {59138, "NUM"},
    {59139, "SCRL"},
    {59140, "OVR"},
    {59141, "REC"},
    {59392, "Show or hide the toolbar"},
    {59393, "Show or hide the status bar"},
    {61184, "Change the window size"},
    {61185, "Change the window position"},
    {61186, "Reduce the window to an icon"},
    {61187, "Enlarge the window to full size"},
    {61188, "Switch to the next document window"},
    {61189, "Switch to the previous document window"},
    {61190, "Close the active window and prompts to save the documents"},
    {61202, "Restore the window to normal size"},
    {61203, "Activate Task List"},
    {61440, "File Open"},
    {61441, "File Save As"},
    {61442, "All Files (*.*)"},
    {61443, "Untitled"},
    {61696, "Invalid filename."},
    {61697, "Failed to open document."},
    {61698, "Failed to save document."},
    {61699, "Save Changes to %1?"},
    {61700, "Failed to create empty document."},
    {61701, "The file is too large to open."},
    {61702, "Could not start print job."},
    {61703, "Failed to launch help."},
    {61704, "Internal application error."},
    {61705, "Command failed."},
    {61712, "Please enter an integer."},
    {61713, "Please enter a number."},
    {61714, "Please enter an integer between %1 and %2."},
    {61715, "Please enter a number between %1 and %2."},
    {61716, "Please enter no more than %1 characters."},
    {61728, "Unexpected file format."},
    {61729, "%1\nCannot find this file.\nPlease verify that the correct path and file name are given."},
    {61730, "Destination disk drive is full."},
    {61731, "Unable to read from %1, it is opened by someone else."},
    {61732, "Unable to write to %1, it is read-only or opened by someone else."},
    {61733, "An unexpected error occured while reading %1."},
    {61734, "An unexpected error occured while writing %1."},
};

}  // namespace

// Gives out the table and its length together; MakeTable in Resources.cpp calls it to fill strings
// and nStrings in one step. pCount is written without a check, so it must point to a valid int.
// The length is the array's size in bytes divided by the size of one row, so adding or removing a
// row needs no other edit here: three rows would give 3. The array has static storage, so the
// pointer stays valid after the call and the caller must not free it.
const StringTemplate* TutorStrings(int* pCount)
{
    *pCount = static_cast<int>(sizeof(kStrings) / sizeof(kStrings[0]));
    // The array becomes a plain pointer here and loses its length, so a caller can walk the rows
    // only with the count stored above; no null row closes the table. The texts go out as UTF-8,
    // in which a Greek letter takes two bytes, while fingerTable and keyRows use one code page
    // 1253 byte for a letter, so the two forms must not be compared byte by byte.
    return kStrings;
}
