# Writes one of the site's files, SOURCE, to OUTPUT with @TITLE@ replaced by the application's
# title, which the program TOOL prints when run by the command line EMULATOR, @WINDOW@ by the
# window's markup, the file WINDOW, @WEB_PEER_STYLES@ by the web peers' style sheet
# STYLES and @WEB_EARLY_INPUT@ by their script EARLY_INPUT, which holds the keys until the module
# runs.
separate_arguments(emulator UNIX_COMMAND "${EMULATOR}")
execute_process(COMMAND ${emulator} ${TOOL} OUTPUT_VARIABLE TITLE OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR TITLE STREQUAL "")
  message(FATAL_ERROR "${TOOL} printed no title (exit status ${status})")
endif()
file(READ ${WINDOW} WINDOW)
string(STRIP "${WINDOW}" WINDOW)
file(READ ${STYLES} WEB_PEER_STYLES)
string(STRIP "${WEB_PEER_STYLES}" WEB_PEER_STYLES)
file(READ ${EARLY_INPUT} WEB_EARLY_INPUT)
string(STRIP "${WEB_EARLY_INPUT}" WEB_EARLY_INPUT)
configure_file(${SOURCE} ${OUTPUT} @ONLY)
