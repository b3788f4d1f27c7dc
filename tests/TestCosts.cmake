# Rough seconds of the longest tests on one core, so a fresh build tree (no timings of its own
# yet) starts them first and both cores stay busy to the end; CTest's own timings win later.
foreach(entry
    BakeDeterminism=20 LabelsFitTest=14 MapTest=13 BotSoakTest=12 DialogRenderTest=8 DamagedFileNoticeRenderTest=5
    GuideTest=4 TitleTest=4 MapRenderTest=4 HeadlessDialogCommandsTest=4 GameSceneTest=3
    PlatformRenderTest=3 PassLevelDialogTest=3 HeadlessMapCommandsTest=3 TitleRenderTest=3)
  string(REPLACE "=" ";" entry "${entry}")
  list(GET entry 0 name)
  list(GET entry 1 seconds)
  set_tests_properties(${name} PROPERTIES COST ${seconds})
endforeach()
# The baker bakes its units on every processor at hand; a test that needs both cores waits for
# both to be free, so it goes early (its cost above) rather than alone at the end.
set_tests_properties(BakeDeterminism PROPERTIES PROCESSORS 2)
