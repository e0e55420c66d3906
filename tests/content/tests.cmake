# Der Setzertest braucht die Bibliothek des Textsetzers.
if(TARGET test_setzer)
  target_link_libraries(test_setzer PRIVATE velmor_setzer_kern)
endif()
