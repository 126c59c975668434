# The messages, questions and choosers that window code raises without the
# window whose action raised them:
# - a wxMessageBox call with fewer than four arguments (the fourth is its
#   parent) or a null fourth;
# - one of wx's message, entry, choice, file, folder, colour, font or print
#   dialogs made with a null parent, or with no arguments;
# - wx's shortcuts that choose a parent themselves (wxGetTextFromUser,
#   wxFileSelector, ...) and the log calls that GTK shows as message boxes.
# A call is read across lines; comments and texts in quotes are left out
# (tools/layers/source-text.awk).
# Input: the source files, one a line, as paths from the source root.
# Variables: src (the source root, ending in /).

BEGIN {
    dialogs = "^(wxMessageDialog|wxRichMessageDialog|wxGenericMessageDialog|wxTextEntryDialog|" \
        "wxPasswordEntryDialog|wxNumberEntryDialog|wxSingleChoiceDialog|wxMultiChoiceDialog|wxFileDialog|" \
        "wxDirDialog|wxColourDialog|wxFontDialog|wxPrintDialog|wxPageSetupDialog|wxFindReplaceDialog)$"
    shortcuts = "^(wxGetTextFromUser|wxGetPasswordFromUser|wxGetNumberFromUser|wxGetSingleChoice|" \
        "wxGetSingleChoiceIndex|wxGetSingleChoiceData|wxGetSelectedChoices|wxGetMultipleChoices|wxFileSelector|" \
        "wxFileSelectorEx|wxLoadFileSelector|wxSaveFileSelector|wxDirSelector|wxGetColourFromUser|" \
        "wxGetFontFromUser|wxInfoMessageBox|wxLogError|wxLogSysError|wxLogWarning|wxLogMessage|wxLogFatalError)$"
}

{ scan($0) }

# Splits the arguments of the call whose "(" or "{" starts `rest` into
# args[1..]; their number, or -1 when the call does not end in the text.
function splitArguments(rest, args,    depth, i, c, n, from) {
    depth = 0
    n = 0
    from = 2
    for (i = 2; i <= length(rest); i++) {
        c = substr(rest, i, 1)
        if (c == "(" || c == "[" || c == "{") depth++
        else if ((c == ")" || c == "]" || c == "}") && depth > 0) depth--
        else if ((c == ")" || c == "}" || c == ",") && depth == 0) {
            args[++n] = trim(substr(rest, from, i - from))
            if (c != ",") return n == 1 && args[1] == "" ? 0 : n
            from = i + 1
        }
    }
    return -1
}

function trim(s) {
    gsub(/^[ \t\n]+|[ \t\n]+$/, "", s)
    return s
}

function null(argument) {
    return argument ~ /^(nullptr|NULL|0|0L|wxNullPtr)$/
}

# Names each fault of one file. A call's arguments may run on over the
# thirty lines after its own.
function scan(file,    line, lines, n, i, j, text, offset, name, rest, args, count, fault) {
    inComment = 0
    n = 0
    while ((getline line < (src file)) > 0) lines[++n] = strip(line)
    close(src file)
    for (i = 1; i <= n; i++) {
        text = " " lines[i]
        while (match(text, /[^A-Za-z0-9_]wx[A-Za-z0-9_]*/)) {
            name = substr(text, RSTART + 1, RLENGTH - 1)
            text = substr(text, RSTART + RLENGTH)
            if (name != "wxMessageBox" && name !~ shortcuts && name !~ dialogs) continue
            rest = text
            for (j = i + 1; j <= n && j <= i + 30; j++) rest = rest "\n" lines[j]
            # A dialog's variable name stands between the class and "(".
            if (name ~ dialogs && match(rest, /^[ \t\n]*[A-Za-z_][A-Za-z0-9_]*/))
                rest = substr(rest, RLENGTH + 1)
            sub(/^[ \t\n]*/, "", rest)
            if (rest !~ /^[({]/) continue
            count = splitArguments(rest, args)
            fault = ""
            if (name ~ shortcuts)
                fault = "calls " name ", which shows its box over a window wx guesses; make the dialog with its parent"
            else if (name == "wxMessageBox" && count >= 0 && (count < 4 || null(args[4])))
                fault = "raises a message box with no parent; pass the window whose action raised it"
            else if (name ~ dialogs && count >= 0 && (count == 0 || null(args[1])))
                fault = "makes " name " with no parent; pass the window whose action opened it"
            if (fault != "") printf "%s:%d %s\n", file, i, fault
        }
    }
}
