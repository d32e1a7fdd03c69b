#pragma once

class Store;

// Makes the first teacher's name `teacherChars` long and the name of the first pupil whose name no other
// pupil has `pupilChars` long (0 leaves a name), in every table that holds it: texts longer than any
// list is made for, which every window must still open in its usual time.
void lengthenNames(Store& store, int teacherChars, int pupilChars);
