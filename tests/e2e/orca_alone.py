# Starts the screen reader for one test, beside any other of this user's: the packaged
# launcher refuses to start while another one runs, and with --replace it kills them all,
# a learner's own among them. Usage: orca_alone.py PREFERENCES_DIR DEBUG_FILE
import sys

from orca import debug

debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[2], "w")

from orca import orca  # noqa: E402 (after the debug settings, which it reads on import)

manager = orca.getSettingsManager()
manager.activate(sys.argv[1], {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
