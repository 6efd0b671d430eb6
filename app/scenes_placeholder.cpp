// Scene catalogue.
