# Writes the manual page of quorina from what `quorina --help` prints, so the
# page lists the options the program really has. The help is in Italian: the
# Italian page takes it as it is; the English page has its own name and
# description, and translates the help's lines it knows (an option it does not
# know yet keeps the program's own words until a translation is added below).
#
# cmake -DPROGRAM=<quorina> -DLANGUAGE=en|it -DVERSION=<x.y> -DDATE=<yyyy-mm-dd>
#       -DPREFIX=</usr> -DOUTPUT=<file> -P man_page.cmake

foreach(setting PROGRAM LANGUAGE VERSION DATE PREFIX OUTPUT)
  if(NOT DEFINED ${setting})
    message(FATAL_ERROR "man_page.cmake: ${setting} is not set")
  endif()
endforeach()

# Italian line of the help -> English, for the English page.
set(ENGLISH
  "mostra questo aiuto ed esce" "show this help and exit"
  "mostra la versione ed esce" "show the version and exit"
  "legge ad alta voce, in italiano, domanda, verdetto e conteggio (serve speech-dispatcher)"
  "reads the question, the verdict and the score aloud, in Italian (needs speech-dispatcher)"
  "Accetta anche le opzioni comuni di Qt, come -platform e -display."
  "It also accepts the options common to Qt programs, such as -platform and -display.")

function(english text out)
  set(result "${text}")
  list(FIND ENGLISH "${text}" at)
  if(at GREATER_EQUAL 0)
    math(EXPR at "${at} + 1")
    list(GET ENGLISH ${at} result)
  endif()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

# Roff: a backslash and a hyphen are escaped; a line must not start with a
# dot or an apostrophe.
function(roff text out)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REGEX REPLACE "^([.'])" "\\\\&\\1" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE help RESULT_VARIABLE status
                ENCODING UTF8)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --help failed: ${status}")
endif()

# Paragraphs, split at blank lines; ";" would split CMake's lists, so it is
# kept out of the way (as the control character US) while splitting.
string(ASCII 31 semicolon)
string(ASCII 30 break)
string(REPLACE ";" "${semicolon}" help "${help}")
string(REGEX REPLACE "\n\n+" "${break}" help "${help}")
string(REPLACE "${break}" ";" paragraphs "${help}")

set(synopsis "")
set(summary "")
set(description "")
set(options "")
set(notes "")
foreach(paragraph IN LISTS paragraphs)
  string(REPLACE "${semicolon}" ";" paragraph "${paragraph}")
  string(STRIP "${paragraph}" stripped)
  if(stripped STREQUAL "")
    continue()
  endif()
  if(stripped MATCHES "^[^ :\n]+: quorina ([^\n]*)")
    # The usage line: its first word is the language's "Usage:".
    roff("${CMAKE_MATCH_1}" synopsis)
  elseif(stripped MATCHES "^Quorina: ([^\n]*)\\.(\n(.*))?$")
    set(summary "${CMAKE_MATCH_1}")
    string(REPLACE "\n" " " description "${CMAKE_MATCH_3}")
  elseif(paragraph MATCHES "^ +-")
    # Options, one a line, their text going on in lines that start further in.
    string(REPLACE "\n" ";" lines "${paragraph}")
    set(names "")
    set(text "")
    foreach(line IN LISTS lines ITEMS "")
      if(line MATCHES "^ +[^ -]" AND NOT names STREQUAL "")
        string(STRIP "${line}" more)
        string(APPEND text " ${more}")
        continue()
      endif()
      if(NOT names STREQUAL "")
        if(LANGUAGE STREQUAL "en")
          english("${text}" text)
        endif()
        roff("${names}" names)
        roff("${text}" text)
        string(APPEND options ".TP\n.B ${names}\n${text}\n")
        set(names "")
      endif()
      if(line MATCHES "^ +(-[^ ]*(, -[^ ]*)*)  +(.*)$")
        set(names "${CMAKE_MATCH_1}")
        set(text "${CMAKE_MATCH_3}")
      endif()
    endforeach()
  else()
    string(REPLACE "\n" " " text "${stripped}")
    if(LANGUAGE STREQUAL "en")
      english("${text}" text)
    endif()
    roff("${text}" text)
    string(APPEND notes ".PP\n${text}\n")
  endif()
endforeach()
if(synopsis STREQUAL "" OR options STREQUAL "")
  message(FATAL_ERROR "${PROGRAM} --help has no usage line or no options:\n${help}")
endif()

if(LANGUAGE STREQUAL "it")
  roff("${summary}" summary)
  roff("${description}" description)
  set(page ".TH QUORINA 1 \"${DATE}\" \"Quorina ${VERSION}\" \"Comandi utente\"
.SH NOME
quorina \\- ${summary}
.SH SINTESI
.B quorina
${synopsis}
.SH DESCRIZIONE
.B quorina
propone 28 brevi esercizi sui numeri da 0 a 10 per i bambini dei primi anni della
scuola primaria. Tutto quello che mostra è in italiano.
${description}
.PP
Il bambino lavora con il mouse o con la sola tastiera. I comandi della barra dei
menu (\\(lqAzzera conteggio\\(rq, \\(lqInformazioni\\(rq, \\(lqEsci\\(rq) sono per
l'adulto. Il programma non scrive nulla e non conserva nulla tra un uso e l'altro.
.SH OPZIONI
${options}${notes}.SH STATO D'USCITA
0 se tutto va bene, 1 se non c'è uno schermo da aprire, 2 per un argomento sconosciuto.
.SH FILE
.TP
.I ${PREFIX}/share/quorina/suoni/
i suoni delle risposte esatte e sbagliate
.TP
.I ${PREFIX}/lib/quorina/moduli/
il modulo che li riproduce
")
else()
  set(page ".TH QUORINA 1 \"${DATE}\" \"Quorina ${VERSION}\" \"User Commands\"
.SH NAME
quorina \\- drills on the numbers from 0 to 10 for young children
.SH SYNOPSIS
.B quorina
${synopsis}
.SH DESCRIPTION
.B quorina
offers 28 short exercises on the whole numbers from 0 to 10 for children in the first
years of primary school: reading quantities, building, writing, comparing and ordering
numbers, the number line, making ten, addition and subtraction. Everything on screen
is in Italian. It fills the screen; started again by the same user on the same display
while it runs, it brings the running copy to the front and ends.
.PP
The child works with the mouse or the keyboard alone. The commands of the menu bar
(\\(lqAzzera conteggio\\(rq resets the score, \\(lqInformazioni\\(rq shows the about box,
\\(lqEsci\\(rq quits) are for the adult. The program writes nothing and keeps nothing
between runs.
.SH OPTIONS
${options}${notes}.SH EXIT STATUS
0 on success, 1 when there is no display to open, 2 for an unknown argument.
.SH FILES
.TP
.I ${PREFIX}/share/quorina/suoni/
the sounds of right and wrong answers
.TP
.I ${PREFIX}/lib/quorina/moduli/
the module that plays them
")
endif()
string(REPLACE "${semicolon}" ";" page "${page}")
file(WRITE "${OUTPUT}" "${page}")
