# The messages, questions and choosers that window code raises without the
# window whose action raised them:
# - a wxMessageBox call with fewer than four arguments (the fourth is its
#   parent) or a null fourth;
# - one of wx's message, entry, choice, file, folder, colour, font or print
#   dialogs, or the program's own prompts (DialogCommandPrompts), made with
#   a null parent, or with no arguments, directly or through
#   std::make_unique;
# - a message box, dialog or prompts given the main window
#   (wxTheApp->GetTopWindow()) for its parent, which is the window wx would
#   guess;
# - wx's shortcuts that choose a parent themselves (wxGetTextFromUser,
#   wxFileSelector, ...) and the log calls that GTK shows as message boxes.
# A call is read across lines; comments and texts in quotes are left out
# (tools/layers/source-text.awk).
# Input: the source files, one a line, as paths from the source root.
# Variables: src (the source root, ending in /).

BEGIN {
    dialogs = "^(wxMessageDialog|wxRichMessageDialog|wxGenericMessageDialog|wxTextEntryDialog|" \
        "wxPasswordEntryDialog|wxNumberEntryDialog|wxSingleChoiceDialog|wxMultiChoiceDialog|wxFileDialog|" \
        "wxDirDialog|wxColourDialog|wxFontDialog|wxPrintDialog|wxPageSetupDialog|wxFindReplaceDialog|" \
        "DialogCommandPrompts)$"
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

# What a parent argument leaves the box over when it names no window of
# its own: "with no parent", "over the main window"; "" for a window.
function guessed(argument) {
    if (argument ~ /^(nullptr|NULL|0|0L|wxNullPtr)$/) return "with no parent"
    if (argument ~ /GetTopWindow[ \t\n]*[(]/) return "over the main window"
    return ""
}

# Names each fault of one file. A call's arguments may run on over the
# thirty lines after its own.
function scan(file,    line, lines, n, i, j, text, name, rest, args, count, fault, at, parent) {
    inComment = 0
    n = 0
    while ((getline line < (src file)) > 0) lines[++n] = strip(line)
    close(src file)
    for (i = 1; i <= n; i++) {
        text = " " lines[i]
        while (match(text, /[^A-Za-z0-9_][A-Za-z_][A-Za-z0-9_]*/)) {
            name = substr(text, RSTART + 1, RLENGTH - 1)
            text = substr(text, RSTART + RLENGTH)
            if (name != "wxMessageBox" && name !~ shortcuts && name !~ dialogs) continue
            rest = text
            for (j = i + 1; j <= n && j <= i + 30; j++) rest = rest "\n" lines[j]
            # A dialog's variable name stands between the class and "(", and
            # std::make_unique's ">".
            if (name ~ dialogs && match(rest, /^[ \t\n]*([A-Za-z_][A-Za-z0-9_]*|>)/))
                rest = substr(rest, RLENGTH + 1)
            sub(/^[ \t\n]*/, "", rest)
            if (rest !~ /^[({]/) continue
            count = splitArguments(rest, args)
            fault = ""
            if (name ~ shortcuts)
                fault = "calls " name ", which shows its box over a window wx guesses; make the dialog with its parent"
            else if (count >= 0) {
                # The parent is a message box's fourth argument, a dialog's first.
                at = name == "wxMessageBox" ? 4 : 1
                parent = count < at ? "with no parent" : guessed(args[at])
                if (parent != "" && at == 4)
                    fault = "raises a message box " parent "; pass the window whose action raised it"
                else if (parent != "")
                    fault = "makes " name " " parent "; pass the window whose action opened it"
            }
            if (fault != "") printf "%s:%d %s\n", file, i, fault
        }
    }
}
