// Filled in by the windows work.
