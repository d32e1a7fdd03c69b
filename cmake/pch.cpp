// The unit from which the shared precompiled headers are built (see BuildSpeed.cmake).
