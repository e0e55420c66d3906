# Die Schichten unter src/ binden nur nach unten ein.
add_test(NAME schichten COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/schichten.sh ${CMAKE_SOURCE_DIR}/src)
