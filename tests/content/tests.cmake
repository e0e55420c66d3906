# Der Setzertest braucht die Bibliothek des Textsetzers.
if(TARGET test_setzer)
  target_link_libraries(test_setzer PRIVATE velmor_setzer_kern)
endif()

# Rechtschreibung aller deutschen Inhalte.
find_program(VELMOR_HUNSPELL hunspell)
if(VELMOR_HUNSPELL)
  add_test(NAME rechtschreibung
           COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/rechtschreibung.sh ${CMAKE_SOURCE_DIR}/inhalt)
  set_tests_properties(rechtschreibung PROPERTIES ENVIRONMENT "LC_ALL=C.UTF-8")
endif()

# Die Prüfung der Pflanzenblätter liest die festen Monatslisten des Setzers.
if(TARGET test_pflanzenblaetter)
  target_link_libraries(test_pflanzenblaetter PRIVATE velmor_setzer_kern)
endif()

# Die Prüfung der Sammelkalender liest die festen Anfangszellen, Namen und Monatslisten des Setzers.
if(TARGET test_sammeln)
  target_link_libraries(test_sammeln PRIVATE velmor_setzer_kern)
endif()

# Galle und Wirkungsnamen lesen die festen Zellen der Gewürzblätter, Heilwirkungen und
# Drogenkunde aus dem Setzer.
foreach(ziel test_galle test_wirkungsnamen)
  if(TARGET ${ziel})
    target_link_libraries(${ziel} PRIVATE velmor_setzer_kern)
  endif()
endforeach()
