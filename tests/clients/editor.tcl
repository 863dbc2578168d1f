#!/usr/bin/wish8.6
# A small editor for the stories on a real display, as a person's editor behaves: its title
# shows "*Editor" once something was typed, and when its window is asked to close with unsaved
# text it asks "Save changes?" in a box of its own. Yes writes the text to saved.txt in its own
# folder and ends, No ends without it, Cancel keeps it open.
set saved [file join [file dirname [file normalize [info script]]] saved.txt]
wm title . Editor
text .text -width 40 -height 8
pack .text
focus .text
bind .text <<Modified>> { if {[.text edit modified]} { wm title . *Editor } }

proc closing {} {
    if {![.text edit modified]} { exit 0 }
    set answer [tk_messageBox -parent . -title Unsaved -message "Save changes?" \
                    -type yesnocancel -icon question]
    if {$answer eq "yes"} {
        set file [open $::saved w]
        puts -nonewline $file [.text get 1.0 end-1c]
        close $file
    }
    if {$answer ne "cancel"} { exit 0 }
}
wm protocol . WM_DELETE_WINDOW closing
