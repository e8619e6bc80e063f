# Read by ctest: plays every scene of the catalogue. One without a walkthrough fails.
add_test(Playtest.ListsTheScenes "${playtest}" list)
execute_process(COMMAND "${playtest}" list OUTPUT_VARIABLE listing)
string(REGEX MATCHALL "[^\n]+" scenes "${listing}")
# The staging check holds on every scene but these, which still break its rules (see "playtest walk ID
# --check-staging"). A scene is taken off the list once it passes; a new scene is checked from the start.
set(staging_pending)
# Of the others, these still pour without a stream into the target, and are checked for the layout alone.
set(pours_pending)
foreach(scene IN LISTS scenes)
  add_test(Walk.${scene} "${playtest}" walk ${scene})
  list(FIND staging_pending ${scene} pending)
  list(FIND pours_pending ${scene} poursPending)
  if(pending EQUAL -1 AND poursPending EQUAL -1)
    add_test(Staging.${scene} "${playtest}" walk ${scene} --check-staging)
  elseif(pending EQUAL -1)
    add_test(Staging.${scene} "${playtest}" walk ${scene} --check-staging --without-pours)
  endif()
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
