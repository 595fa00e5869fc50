// Filled in by the records work.
