// built up by its own change
