// Application entry lives in the files beside this one.
