// The hub lives in the files beside this one.
