// Core routines live in the subfolders.
