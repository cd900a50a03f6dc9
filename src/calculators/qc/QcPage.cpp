// Quick calculator page.
