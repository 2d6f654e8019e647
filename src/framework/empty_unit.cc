// Keeps an empty library valid while its folder has no sources yet.
