# Read by ctest: plays every scene of the catalogue. One without a walkthrough fails.
add_test(Playtest.ListsTheScenes "${playtest}" list)
execute_process(COMMAND "${playtest}" list OUTPUT_VARIABLE listing)
string(REGEX MATCHALL "[^\n]+" scenes "${listing}")
foreach(scene IN LISTS scenes)
  add_test(Walk.${scene} "${playtest}" walk ${scene})
  add_test(Toddler.${scene} "${playtest}" toddler ${scene} --seeds 1..3 --jobs 1)
endforeach()
