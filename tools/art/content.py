"""What the art of Sprout Academy says: the student kinds, the staff and items of the council,
the council's page wording, the help pages and the words more than one screen shows.

The layout code of gen_main.py, gen_screens.py, gen_book.py and gen_council.py reads these
tables; each fact is written here once. The numbers the game holds in its fixed tables (points,
prices, growth run lengths, how many kinds, plots and levels there are) are read from
src/state/tables.h, never copied here; the item rules that live in the game's code instead are
marked where they stand (ITEM_SPROUTS, ITEMS). Standard library only.
"""

import collections

import artkit

# ---------------------------------------------------------------------------------------------
# The game's own numbers (the C++ tables count from 1: element 0 is unused)

_TABLES = artkit.game_tables()
KIND_COUNT = _TABLES.scalar('kKinds')
PLOT_COUNT = _TABLES.scalar('kPlots')
LEVELS = _TABLES.scalar('kLevels')
POINTS = _TABLES.array('kPoints', KIND_COUNT + 1)                # [k]: a pull of kind k
RUN_MINUTES = _TABLES.array('kDurations', 6)[1:]                 # the five growth runs, shortest first
SECRETARY_PRICE = _TABLES.array('kSecretaryPrice')               # [n]: secretary n (1 is owned)
LEVEL_PRICE = _TABLES.array('kLevelPrice', LEVELS + 1)           # [lv]: instructor and facility
ROOM_CHIEF_PRICE = _TABLES.array('kRoomChiefPrice', LEVELS + 1)  # [lv]
ITEM_PRICE = _TABLES.array('kItemPrice')                         # [n]: item n

KINDS_RANGE = range(1, KIND_COUNT + 1)
LEVELS_RANGE = range(1, LEVELS + 1)


# ---------------------------------------------------------------------------------------------
# Numbers in words

def number_text(n):
    """'8', '1,500'."""
    return '{:,}'.format(n)


def points_text(p):
    """'Free', '1 point', '1,500 points'."""
    return 'Free' if p == 0 else '%s point%s' % (number_text(p), '' if p == 1 else 's')


def price_text(p):
    """A price on a tag: 'Free' or '1,500'."""
    return 'Free' if p == 0 else number_text(p)


def run_words(minutes):
    """A growth run's length as number and unit: ('15', 'min'), ('1', 'hour'), ('8', 'hours')."""
    if minutes < 60:
        return '%d' % minutes, 'min'
    assert minutes % 60 == 0, minutes
    hours = minutes // 60
    return '%d' % hours, 'hour' if hours == 1 else 'hours'


def run_text(minutes):
    """'15 min', '1 hour', '8 hours'."""
    return '%s %s' % run_words(minutes)


def run_short(minutes):
    """'15m', '1h'."""
    num, unit = run_words(minutes)
    return num + unit[0]


def level_name(lv):
    return 'Lv %d' % lv


# ---------------------------------------------------------------------------------------------
# The student kinds

KIND_WORDS = {  # kind: name, one line for its book entry
    1: ('Pip', 'A cheerful first-year, up with the sun.'),
    2: ('Momo', 'Giggles with her friends all day long.'),
    3: ('Wilbur', 'Left too long in the sun. Needs a nap.'),
    4: ('Rusty', 'Trips over roots, jumps right back up.'),
    5: ('Sunny', 'Her wink can brighten a rainy day.'),
    6: ('Theo', 'Has read every book in the library.'),
    7: ('Bo', 'Captain of the garden baseball team.'),
    8: ('Hana', 'Shy and sweet, with a mint headband.'),
    9: ('Ginger', 'Amazed by everything, every day.'),
    10: ('Jazz', 'Hums a tune with every single step.'),
    11: ('Lilac', 'Makes a wish on her star pin at night.'),
    12: ('Berry', 'Paints little flowers on every fence.'),
    13: ('Prue', 'Class rep. Her notes are spotless.'),
    14: ('Kiki', 'Purrs when you pat her sprout.'),
    15: ('Minty', 'Bouncy as a shoot in spring.'),
    16: ('Rocco', 'Much too cool to sit in the shade.'),
    17: ('Flora', 'Every flower in her crown is real.'),
    18: ('Dash', 'The fastest runner on the sports field.'),
    19: ('Coco', 'Always ready for a chilly morning.'),
    20: ('Tinker', 'Builds gadgets out of flower pots.'),
    21: ('Pearl', 'Graceful from her ribbon to her roots.'),
    22: ('Goldie', 'The jackpot! As bright as the sun.'),
    23: ('Celeste', 'A gentle angel who guards the beds.'),
    24: ('Merlina', 'Her spells make the seeds sprout.'),
    25: ('Professor Sage', 'Top of the class, medal and all.'),
    26: ('Princess Rosa', 'A princess with a rose for a sprout.'),
    27: ('Captain Blaze', 'A masked hero of the flower beds.'),
    28: ('Yuki', 'Her crystal sprout never melts.'),
    29: ('Laurel', 'Champion of the spring festival.'),
    30: ('Luna', 'She only sprouts under starry skies.'),
}
assert sorted(KIND_WORDS) == list(KINDS_RANGE), 'one name and line for each kind of the game'

WITHERED_KIND = 3     # what a student withers into
JACKPOT_KIND = 22
FANCY_FROM, RARE_FROM = 11, 23

Kind = collections.namedtuple('Kind', 'number name line points')
KINDS = {k: Kind(k, name, desc, POINTS[k]) for k, (name, desc) in KIND_WORDS.items()}


def tier(kind, jackpot='jackpot'):
    """The rarity tier of a kind: common, withered, fancy, rare or the jackpot (named as the
    caller's pictures name it)."""
    if kind == JACKPOT_KIND:
        return jackpot
    if kind >= RARE_FROM:
        return 'rare'
    if kind >= FANCY_FROM:
        return 'fancy'
    if kind == WITHERED_KIND:
        return 'withered'
    return 'common'


TIER_NAMES = {'common': 'Common', 'withered': 'Common - withered', 'fancy': 'Fancy', 'rare': 'Rare',
              'legendary': 'Legendary - jackpot!'}

KINDS_PER_PAGE = 10   # the book's slots on one page


def book_tabs():
    """The book's page tabs: (first kind, last kind) of each page."""
    return [(k, min(k + KINDS_PER_PAGE - 1, KIND_COUNT)) for k in range(1, KIND_COUNT + 1, KINDS_PER_PAGE)]


def tab_label(first, last):
    return '%d-%d' % (first, last)


# ---------------------------------------------------------------------------------------------
# The council: its departments, staff and items

# An item adds 10 per item number to the kind roll and works on the next 31 rolls (the game's
# rule in src/simulation/plot_rules.cpp; these two are not in the fixed tables).
ITEM_SPROUTS = 31

DEPARTMENTS = {  # key: name, the hub card's hint
    'secretary': ('Secretary', 'Hire a helper'),
    'instructor': ('Instructor', 'More sprouts'),
    'facility': ('Facility', 'Slower withering'),
    'roomchief': ('Room Chief', 'Rarer kinds'),
    'items': ('Items', 'Boost %d sprouts' % ITEM_SPROUTS),
}
TRACKS = ('instructor', 'facility', 'roomchief')   # the departments bought by level
TRACK_PRICE = {'instructor': LEVEL_PRICE, 'facility': LEVEL_PRICE, 'roomchief': ROOM_CHIEF_PRICE}


def department(key):
    return DEPARTMENTS[key][0]


def sentence_case(name):
    """'Room Chief' -> 'Room chief' (the main screen's cards)."""
    return name[:1] + name[1:].lower()


SECRETARIES = [  # name, role, what she does
    ('Poppy', 'Helper', 'Withering slows'),
    ('Daisy', 'Assistant', 'Sprouts come faster and withering slows'),
    ('Iris', 'Head clerk', 'Withering slows'),
    ('Camellia', 'Chief of staff', 'Sprouts come faster and withering slows'),
]
assert len(SECRETARIES) == len(SECRETARY_PRICE) - 1, 'a price for each secretary'

ITEMS = [  # name, its line on the main screen's card, its bonus to the kind roll
    ('Fertiliser', 'growth boost', 10),
    ('Watering can', 'growth boost', 20),
    ('Sun lamp', 'growth boost', 30),
    ('Gold fertiliser', 'big boost', 40),
]
NO_ITEM = ('No item', 'slot empty')
assert len(ITEMS) == len(ITEM_PRICE) - 1, 'a price for each item'


def rank_needed(lv):
    """The rank a level of a track needs before it can be bought (levels 1 and 2: none)."""
    return max(1, lv - 1)


# The council's pages: their hints, what the dialog says of an offer and the dialog's answers
COUNCIL_TITLE = 'Student Council'
RANK_LINE = 'Rank = lowest of %s, %s and %s levels' % tuple(department(k) for k in TRACKS)
PAGE_HINTS = {
    'secretary': ('Hire a secretary: only one works at a time.', 'Click a card to read about her.'),
    'items': ('Each item boosts the kind roll of your next %d sprouts.' % ITEM_SPROUTS,
              'Click an item to read about it.'),
    'instructor': ('Every level brings more sprouts.', None),
    'facility': ('Every level slows the withering more.', None),
    'roomchief': ('Every level makes rarer kinds sprout.', None),
}
TRACK_EFFECT = {  # the bold line of a level in the dialog, then the quieter ones
    'instructor': ['More sprouts'],
    'facility': ['Slower withering'],
    'roomchief': ['Rarer kinds sprout', '(a bigger bonus to the kind roll)'],
}
SECRETARY_NOTE = ['Only one secretary works', 'at a time.']
ITEM_NOTE = ['for your next %d sprouts:' % ITEM_SPROUTS, 'fancy and rare kinds', 'sprout more often.']
DIALOG = {  # page: the question, the two lines after buying
    'secretary': ('Hire this secretary?', ['Done!', 'Your secretary is at work.']),
    'items': ('Buy this item?', ['Bought!', 'It works on your next %d sprouts.' % ITEM_SPROUTS]),
    'level': ('Buy / use this level?', ['Done!', 'The new level is in use.']),
}
DIALOG_LATER = 'Maybe later.'
DIALOG_BROKE = 'Not enough points.'


def item_bonus_text(bonus):
    return 'Kind roll +%d' % bonus


def level_of_text(lv):
    return 'Level %d of %d' % (lv, LEVELS)


# ---------------------------------------------------------------------------------------------
# Words on more than one screen

POINTS_LABEL = 'Points'
GROWTH_RUN = 'Growth run'
CATCHING_UP = 'Catching up...'
BACK_TO_GARDEN = 'Back to the garden'
BACK, NEXT = 'Back', 'Next'
ITEM = 'Item'
ALL_FOUND = 'All %d students found!' % KIND_COUNT


def numbered(word, n):
    """'Secretary 2', 'Item 3'."""
    return '%s %d' % (word, n)


# ---------------------------------------------------------------------------------------------
# The other words of each screen, by what they label

MAIN_WORDS = {
    'growth_time': 'Growth time', 'run_hint': 'pick how long to grow',
    'council': 'Council', 'book': 'Book', 'help': 'Help',
    'kept_growing': 'your students kept growing',
}
TITLE_WORDS = {
    'logo': ('Sprout', 'Academy'), 'loading': 'Loading...', 'start': 'Start', 'graduation': 'Graduation',
    'not_yet': 'Not graduated yet', 'graduated': 'Graduated!', 'congratulations': 'Congratulations!',
}
BOOK_WORDS = {
    'title': 'Collection Book', 'roll': 'Class Roll', 'hint': 'Click a stamped slot to read its entry',
    'unknown': '?', 'unknown_name': '???', 'found': 'Found!', 'number': 'No. %d', 'prev': 'Prev',
}
COUNCIL_WORDS = {
    'rank': 'Rank', 'your_rank': 'Your rank', 'owned': 'Owned', 'in_use': 'In use', 'locked': 'Locked',
    'needs_rank': 'Needs rank %d', 'opens_at': 'Opens at rank %d.', 'working': 'in use', 'shop': 'Shop',
    'one_at_a_time': 'one at a time', 'ok': 'OK', 'yes': 'Yes', 'no': 'No',
}

DIPLOMA = {  # the wording of the diploma at the end
    'title': 'Diploma',
    'school': 'Sprout Academy - Graduated!',
    'lines': ['This certifies that all %d sprout students' % KIND_COUNT, 'grew up happily in your garden.',
              'Thank you for caring for the garden!'],
    'signed': 'The Principal',
}


# ---------------------------------------------------------------------------------------------
# The help pages

HelpPage = collections.namedtuple('HelpPage', 'title paragraphs words')
# paragraphs: each a list of lines; a line may be a (bold lead-in, rest) pair. words: the words
# in the page's picture, by what they label.

_RUNS = [run_text(m) for m in RUN_MINUTES]
assert len(_RUNS) == 5, 'the help page lists five growth runs'


def _council_line(key, rest):
    return ('%s:' % department(key), rest)


HELP_TITLE = 'How to Play'
HELP_FOOTER = 'Page %d of %d'
HELP_PAGES = collections.OrderedDict([
    ('goal', HelpPage('Welcome to Sprout Academy!', [
        ['Students sprout in the school', 'garden like little radishes.'],
        ['There are %d kinds to find,' % KIND_COUNT, 'from common to legendary.'],
        ['Find all %d and your class' % KIND_COUNT, 'graduates!'],
    ], {})),
    ('runs', HelpPage('Start a growth run', [
        ['Pick how long to grow with', 'the five buttons at the bottom.'],
        [', '.join(_RUNS[:3]) + ',', '%s or %s.' % (_RUNS[3], _RUNS[4])],
        ['The lamp shows the run and', 'the time bar counts down.'],
    ], {'panel': GROWTH_RUN, 'buttons': [run_short(m) for m in RUN_MINUTES]})),
    ('short_long', HelpPage('Short runs or long runs?', [
        ['Short runs sprout fast, but', 'students wither soon after.'],
        ['Long runs sprout slower, and', 'students stay fresh longer.'],
        ['Off to bed? Pick %s!' % run_text(RUN_MINUTES[-1])],
    ], {'short': run_text(RUN_MINUTES[0]), 'long': run_text(RUN_MINUTES[-1]),
        'sprouting': ('Sprouting: fast', 'Sprouting: slow'), 'withering': ('Withering: soon', 'Withering: late')})),
    ('sweep', HelpPage('Sweep to pull', [
        ['Hold the mouse button down', 'and sweep across the plots.'],
        ['Every student you sweep over', 'pops out of the soil.'],
        ['Pull a whole row in one go!'],
    ], {'hold': 'hold the button...', 'sweep': '...and sweep!'})),
    ('points', HelpPage('Points for every student', [
        ['Each kind is worth its own', 'points. Common ones, a few.'],
        ['Fancy and rare students are', 'worth hundreds or more.'],
        ['The jackpot student gives', points_text(POINTS[JACKPOT_KIND]) + '!'],
    ], {})),
    ('wither', HelpPage("Don't let them wither", [
        ['When the growth time is up,', 'students start to wither.'],
        ['A withered student gives', 'only %s.' % points_text(POINTS[WITHERED_KIND])],
        ['Pull them while they are fresh!'],
    ], {'fresh': 'Fresh', 'withered': 'Withered', 'time': "time's up"})),
    ('away', HelpPage("Growing while you're away", [
        ['Time keeps passing while the', 'game is closed.'],
        ['When you come back, the time', 'away is played back at once.'],
        ['Sprouts, withering and all:', 'your garden catches up.'],
    ], {'catching_up': CATCHING_UP})),
    ('council', HelpPage('The Student Council', [
        ['Press Council to spend points', 'on helpers who level up.'],
        [_council_line('secretary', 'more sprouts and'), 'slower withering.'],
        [_council_line('instructor', 'more sprouts.')],
        [_council_line('facility', 'slower withering.')],
        [_council_line('roomchief', 'a higher rank'), 'brings rarer kinds.'],
    ], {'cards': [department(k) for k in ('secretary', 'instructor', 'facility', 'roomchief')]})),
    ('items', HelpPage('Items', [
        ['Buy an item in the Council.'],
        ['It boosts the next %d' % ITEM_SPROUTS, 'students that sprout.'],
        ['Boosted students are more', 'often fancy or rare.'],
    ], {'tag': 'next %d' % ITEM_SPROUTS})),
    ('book', HelpPage('The Collection Book', [
        ['Every new kind you pull gets', 'a stamp in the Book.'],
        ['The tabs %s, %s and' % tuple(tab_label(*t) for t in book_tabs()[:2]),
         '%s turn the pages.' % tab_label(*book_tabs()[2])],
        ['Click a stamped slot to read', 'about that student.'],
    ], {})),
    ('end', HelpPage("That's all - happy growing!", [], {
        'lead': 'Fill your Book and graduate your class.',
        'sub': 'Come back often to see who has sprouted!'})),
])
assert len(book_tabs()) == 3, 'the book help page names three tabs'
