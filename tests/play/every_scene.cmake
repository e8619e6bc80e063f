# Read by ctest: plays every scene of the catalogue. One without a walkthrough fails.
add_test(Playtest.ListsTheScenes "${playtest}" list)
execute_process(COMMAND "${playtest}" list OUTPUT_VARIABLE listing)
string(REGEX MATCHALL "[^\n]+" scenes "${listing}")
foreach(scene IN LISTS scenes)
  add_test(Walk.${scene} "${playtest}" walk ${scene})
  add_test(Toddler.${scene} "${playtest}" toddler ${scene} --seeds 1..3 --jobs 1)
endforeach()

# Seeds that once left their scene before the end: a palm came down, in the frame that a panel was put away, where the
# panel had covered the home button.
foreach(run IN ITEMS "sweets/roll-cake-fruit 810079" "sweets/roll-cake-fridge 810130" "playroom/dressup 810176")
  separate_arguments(run)
  list(GET run 0 scene)
  list(GET run 1 seed)
  add_test(Toddler.${scene}.${seed} "${playtest}" toddler ${scene} --seeds ${seed} --jobs 1)
endforeach()
