#!/usr/bin/wish
# A Tk program for the stories on the display. Its main window "Tk Main" stands where it asks
# (400 x 300 at 100,100). Each word of its command line (or, when it has none, of $APP_WORDS, for a
# start by the machine, which gives no arguments) adds one behaviour:
#   dialog=WxH+X+Y  once the main window has the keyboard, a dialog "Tk Dialog" of that size at
#                   that place, transient for it, with a text field that has the focus
#   iconic          it starts as an icon, and once a file "deiconify" stands next to it, it
#                   leaves the icon by itself (wm deiconify)
# What the person types in a text field, then Enter, is written to tk.log next to the program,
# "typed TEXT in TITLE", one line each, and the field is emptied.
set folder [file dirname [file normalize [info script]]]
set log [file join $folder tk.log]

proc note {line} {
    global log
    set out [open $log a]
    puts $out $line
    close $out
}

proc textField {path title} {
    entry $path
    bind $path <Return> [list apply {{path title} {
        note "typed [$path get] in $title"
        $path delete 0 end
    }} $path $title]
    pack $path -fill x
}

proc openDialog {geometry} {
    toplevel .dialog
    wm title .dialog "Tk Dialog"
    wm transient .dialog .
    wm geometry .dialog $geometry
    textField .dialog.text "Tk Dialog"
    focus .dialog.text
}

wm title . "Tk Main"
wm geometry . 400x300+100+100
textField .text "Tk Main"
set pending {}
set words $argv
if {![llength $words] && [info exists env(APP_WORDS)]} { set words $env(APP_WORDS) }
foreach word $words {
    if {[string match dialog=* $word]} { lappend pending [string range $word 7 end] }
}
proc deiconifyWhenAsked {} {
    global folder
    if {[file exists [file join $folder deiconify]]} {
        wm deiconify .
        return
    }
    after 50 deiconifyWhenAsked
}
if {"iconic" in $words} {
    wm iconify .
    deiconifyWhenAsked
}
bind . <FocusIn> {
    foreach geometry $pending { openDialog $geometry }
    set pending {}
}
