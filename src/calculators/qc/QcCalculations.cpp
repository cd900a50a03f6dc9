// Quick calculator rules.
