# Der Test der Bildbeschreibungen braucht Leser und Zeichner des Bildwerks.
if(TARGET test_bildbeschreibung)
  target_link_libraries(test_bildbeschreibung PRIVATE velmor_bildwerk_kern)
endif()
