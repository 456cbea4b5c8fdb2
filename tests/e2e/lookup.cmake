# The look-up menu's end-to-end case: copy with xclip, choose "Search", see xdg-open called.
lumio_add_e2e(e2e_lookup_menu lookup_menu.sh)
# A mebibyte copied: "Search" opens an address cut to fit the opener, and says so once.
lumio_add_e2e(e2e_lookup_long_text lookup_long_text.sh)
