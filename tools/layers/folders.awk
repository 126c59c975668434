# The folders of the sources and their layers, read from the one list that
# tools/check-layers.sh keeps; shared by the checks of this folder.
# Variables: layers (the folders, one layer a line, lowest first).

# Fills layer[FOLDER] with the line of its layer, counted from 0, and
# layerCount with the number of lines.
function readLayers(    lines, i, names, m, j) {
    layerCount = split(layers, lines, "\n")
    for (i = 1; i <= layerCount; i++) {
        m = split(lines[i], names, " ")
        for (j = 1; j <= m; j++) layer[names[j]] = i - 1
    }
}

# The layer of a folder; one above all for a folder the list does not know.
function level(folder) {
    return folder in layer ? layer[folder] : layerCount
}

function folderOf(file) {
    return substr(file, 1, index(file, "/") - 1)
}

# Window code: every folder above the model and services, and a folder the
# list does not know (which the check refuses too).
function windowCode(file) {
    return level(folderOf(file)) >= 2
}

# A header, by its name: what a source file includes.
function isHeader(file) {
    return file ~ /[.](h|hh|hpp|hxx|inl|ipp|tcc)$/
}
