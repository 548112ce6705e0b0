# SPDX-FileCopyrightText: 2026 The Sprout Academy developers
# SPDX-License-Identifier: CC-BY-4.0

"""What the art of Sprout Academy says: the student kinds, the staff and items of the council,
the council's page wording, the help pages (a book of chapters, with the game figures each page
prints) and the words more than one screen shows.

The layout code of gen_main.py, gen_screens.py, gen_book.py and gen_council.py reads these
tables; each fact is written here once. The numbers the game holds in its fixed tables (points,
prices, growth run lengths, how many kinds, plots and levels there are) are read from
src/state/tables.h, never copied here; the item rules that live in the game's code instead are
marked where they stand (ITEM_SPROUTS, ITEMS). Standard library only.
"""

import collections
import math
import os
import re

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


def run_adjective(minutes):
    """'15-minute', '1-hour', '8-hour' (as in "a 1-hour run")."""
    num, unit = run_words(minutes)
    return '%s-%s' % (num, 'minute' if unit == 'min' else 'hour')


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
    ('Fertiliser', 'kind boost', 10),
    ('Watering can', 'kind boost', 20),
    ('Sun lamp', 'kind boost', 30),
    ('Gold fertiliser', 'big kind boost', 40),
]
# The main screen's item card under the item in force: how many boosted sprouts it has left (the
# game fills {left})
ITEM_LEFT_WORDS = {'item_left': '{left} sprouts left', 'item_left_one': '1 sprout left'}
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
    'roomchief': ['Rarer kinds sprout'],   # its effect lines give the rank and the kind roll
}
ITEM_NOTE = ['for your next %d sprouts:' % ITEM_SPROUTS, 'fancy and rare kinds', 'sprout more often.']
DIALOG = {  # page: what the dialog says of an offer, by the case the game shows (the pose of the
    # dialog's wording children): the lines of the question, then the lines of the success. On the
    # pages whose offers are kept once bought the cases are new, owned, owned and in use; on the
    # items page none in force, then one for each item in force (the %s is its name).
    'secretary': [
        (['Hire this secretary?'], ['Hired!', 'Your new secretary is at work.']),
        (['Put her to work?', "She's on your staff: it costs nothing."], ["She's at work now.", 'No points spent.']),
        (['Put her to work?', "She's on your staff: it costs nothing."], ["She's at work now.", 'No points spent.']),
    ],
    'level': [
        (['Buy this level?'], ['Bought!', 'The new level is in use.']),
        (['Use this level?', 'You own it: it costs nothing.'], ["It's in use now.", 'No points spent.']),
        (['Use this level?', 'You own it: it costs nothing.'], ["It's in use now.", 'No points spent.']),
    ],
    'items': [
        (['Buy this item?'], ['Bought!', 'It works on your next %d sprouts.' % ITEM_SPROUTS]),
        (['Buy this item?', 'It replaces your %s', 'and its remaining boosts.'],
         ['Bought!', 'It works on your next %d sprouts' % ITEM_SPROUTS, 'in place of your %s.']),
    ],
}
DIALOG_LATER = 'Maybe later.'
# Under the OK button of the secretary and items pages while it can do nothing
PICK_FIRST = 'Pick an offer first'


def council_filled_words():
    """The council's words the game fills at run time, by name; a {name} is a blank it fills:
    the thing and its price in the question, the shortfall of a refused purchase, an offer's
    effect (what is in use now, then with the offer) for the run in force, and the item plate's
    sprouts left."""
    words = {
        'council_ask_buy': 'Buy {thing} for {price} points?',
        'council_ask_hire': 'Hire {thing} for {price} points?',
        'council_ask_use': 'Use {thing}?',
        'council_ask_work': 'Put {thing} to work?',
        'council_ask_keep': 'Keep {thing} in use?',
        'council_ask_keep_work': 'Keep {thing} at work?',
        'council_short': 'Not enough points: {missing} more needed',
        'council_sprouts': 'Sprouts 1 in {now} -> 1 in {then}',
        'council_sprouts_same': 'Sprouts 1 in {now}, as now',
        'council_withering': 'Withering 1 in {now} -> 1 in {then}',
        'council_withering_same': 'Withering 1 in {now}, as now',
        'council_roll': 'Kind roll +{now} -> +{then}',
        'council_roll_same': 'Kind roll +{now}, as now',
        'council_rank_up': 'Rank {now} -> {then}: kinds {first} to {last} open',
        'council_rank_down': 'Rank {now} -> {then}: kinds {first} to {last} close',
        'council_rank_same': 'Rank stays {now}: lowest level counts',
        'council_item_left': '{left} sprouts left',
        'council_item_left_one': '1 sprout left',
        # the run whose odds an offer quotes: the one in force, else the shortest
        'council_run_none': 'each second, in a %s run' % run_text(RUN_MINUTES[0]),
    }
    for run, minutes in enumerate(RUN_MINUTES, 1):
        words['council_run_%d' % run] = 'each second, in your %s run' % run_text(minutes)
    for key in TRACKS:
        words['council_level_%s' % key] = '%s Lv {level}' % department(key)
    for n, (name, _, _) in enumerate(SECRETARIES, 1):
        words['council_secretary_%d' % n] = name
    for n, (name, _, _) in enumerate(ITEMS, 1):
        words['council_item_%d' % n] = name
    return words


def fill(text, **values):
    """A word with its blanks filled, as the game fills them."""
    for name, value in values.items():
        text = text.replace('{%s}' % name, str(value))
    return text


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
}
TITLE_WORDS = {
    'logo': ('Sprout', 'Academy'), 'loading': 'Loading...', 'start': 'Start', 'graduation': 'Graduation',
    'not_yet': 'Not graduated yet', 'graduated': 'Graduated!', 'congratulations': 'Congratulations!',
}

# The sound button (the title and the main screen), and on the main screen the sign shown while
# the garden is brought up to date, the roster's lock and the card after a long time away
SOUND = 'Sound'
ONE_MOMENT = 'One moment...'
# What a pull says over its plot (the game fills in the points it added), the ribbon for a kind
# found the first time, and the Book button's caption while the book is still locked
PULL_WORDS = {'pull_points': '+{points}'}
NEW_STUDENT = 'New student: %s!'
BOOK_LOCKED = ('Find student No. 1', 'to open')
WELCOME_WORDS = {'title': 'Welcome back!', 'hint': 'Click anywhere to carry on'}

# The guide of a first start: three cards over the main screen, each a title and two lines, and
# its controls; then, once the first run is over with the game open, one hint about longer runs
GUIDE_CARDS = [
    ('A growth run grows students', ('Pick a growth run below. While it lasts,',
                                     'students sprout on the empty plots.')),
    ('Sweep to pull them', ('Hold the mouse button down and sweep',
                            'across the plots to pull the students.')),
    ('Leave and come back', ('No need to watch: close the game and come',
                             'back later. The time away counts.')),
]
GUIDE_WORDS = {'next': 'Next', 'skip': 'Skip', 'done': "Let's grow!", 'step': '%d of %d'}
RUN_HINT = ('Longer runs grow while you are away', ('This run is over. A 3 or 8 hour run keeps',
                                                    'growing while the game is closed.'))
RUN_HINT_OK = 'Got it'

# The time left of the growth run, written beside the growth time bar each second
RUN_TIME_WORDS = {
    'run_time_minutes': '{minutes}:{seconds} left',
    'run_time_hours': '{hours} h {minutes} m left',
    'run_time_over': 'Run over',
    'run_time_none': 'Pick a run',
}
RUN_TIME_LONGEST = '8 h 00 m left'

# The sound level, shown for a moment on any screen when a key changes it
LEVEL_WORDS = {'off': 'Sound off', 'level': 'Sound %d / %d'}

# The question under the notice when the window is closed and its save failed
QUIT_QUESTION = {'quit': 'Quit without saving', 'keep': 'Keep playing'}


def welcome_longest():
    """The longest lines the game writes on the welcome card, in the order of its fields: the time
    away, then what happened (the card's fields are sized for these)."""
    item = max((name for name, _, _ in ITEMS), key=len)
    return ['You were away for 23 hours 59 minutes.',
            '%d students sprouted' % PLOT_COUNT, '%d students withered' % PLOT_COUNT,
            'The growth run ended', 'The %s ran out' % item]


BOOK_WORDS = {
    'title': 'Collection Book', 'roll': 'Class Roll', 'hint': 'Click a student you found to read their entry',
    'unknown': '?', 'unknown_name': '???', 'number': 'No. %d', 'prev': 'Prev',
    # beside a page tab that cannot open yet, for a moment after it is clicked
    'locked_page': ['Find a student numbered %s', 'to open this page'],
}
COUNCIL_WORDS = {
    'rank': 'Rank', 'your_rank': 'Your rank', 'owned': 'Owned', 'in_use': 'In use', 'locked': 'Locked',
    'needs_rank': 'Needs rank %d', 'opens_at': 'Opens at rank %d.', 'working': 'in use',
    'none_in_use': 'none in use', 'ok': 'OK', 'yes': 'Yes', 'no': 'No',
    'owned_free': 'Owned - free', 'in_use_free': 'In use - free',   # over the price of a kept offer
}

DIPLOMA = {  # the wording of the diploma at the end
    'title': 'Diploma',
    'school': 'Sprout Academy - Graduated!',
    'lines': ['This certifies that all %d sprout students' % KIND_COUNT, 'grew up happily in your garden.',
              'Thank you for caring for the garden!'],
    'signed': 'The Principal',
}


# ---------------------------------------------------------------------------------------------
# The game's rules the help pages quote, computed as the C++ code computes them from the fixed
# tables. The few constants written here are the code's own, where it keeps them: the odds in
# src/simulation/odds.cpp, the kind roll in src/simulation/plot_rules.cpp, the staff of a new game
# in src/state/purchases.cpp. tests/unit/help_figures_test.cpp runs the game's own rules on every
# figure the help pages print (assets/art/book/help_figures.txt), so the two cannot drift apart.

BASE_SPROUT = _TABLES.array('kBaseSprout', 6)                    # [run]
BASE_WITHER = _TABLES.array('kBaseWither', 6)                    # [run]
BANDS = _TABLES.array('kBands', KIND_COUNT + 1)                  # [k]: the top of kind k's band
RANKS = _TABLES.array('kRanks', LEVELS + 1)                      # [rank]: the kind roll's cap
SCORE_CAP = _TABLES.scalar('kScoreCap')
RUNS_RANGE = range(1, len(RUN_MINUTES) + 1)
SECRETARY_RANGE = range(1, len(SECRETARY_PRICE))
ITEM_RANGE = range(1, len(ITEM_PRICE))

STAFF_AT_START = {'secretary': 1, 'instructor': 1, 'facility': 1, 'roomchief': 1}


def sprout_odds(run, secretary=1, instructor=1, **_):
    """N of "1 in N": the chance of an empty plot to sprout in one second of the run."""
    helper = 40 if secretary == 2 else 70 if secretary == 4 else 1
    return BASE_SPROUT[run] - helper - 10 * instructor + 170


def wither_odds(run, secretary=1, facility=1, **_):
    """N of "1 in N": the chance of a student to wither in one second after the run."""
    return BASE_WITHER[run] + 10 * facility + 10 * secretary + 15800


# The secretaries that bring more sprouts than the first one; the others only slow withering.
SPROUTING_SECRETARIES = [n for n in SECRETARY_RANGE if sprout_odds(1, n) < sprout_odds(1, 1)]


def _best(score):
    return max(SECRETARY_RANGE, key=score)


# The staff that gives the most sprouts and the slowest withering: the top levels, and the
# secretary best at both (the help calls that one set "the best staff").
BEST_STAFF = {'secretary': _best(lambda n: -sprout_odds(1, n)), 'instructor': LEVELS, 'facility': LEVELS,
              'roomchief': LEVELS}
assert BEST_STAFF['secretary'] == _best(lambda n: wither_odds(1, n)), 'one secretary is best at both'


def _round(x):
    return int(math.floor(x + 0.5))


def sprout_in_run_percent(run, staff):
    """The chance of an empty plot to sprout before the run is over, in whole percent rounded
    down (so a chance of 99.6 % is never called a sure thing)."""
    n = sprout_odds(run, **staff)
    return int(math.floor(100 * (1 - (1 - 1.0 / n) ** (60 * RUN_MINUTES[run - 1]))))


def half_withered_minutes(run, staff):
    """After how many minutes past the run half of the students have withered."""
    n = wither_odds(run, **staff)
    return _round(math.log(0.5) / math.log(1 - 1.0 / n) / 60)


def kind_for_roll(roll):
    """The kind a kind roll gives: the first whose band top it does not exceed, or 0."""
    for k in KINDS_RANGE:
        if roll <= BANDS[k]:
            return k
    return 0


def rolls_at_rank(rank):
    """Every kind roll a rank allows: floor(u * cap) for u in [0, 1), and a bonus is added only
    when the sum stays below the cap, so 0 .. cap - 1."""
    return range(0, int(math.ceil(RANKS[rank])))


def kinds_at_rank(rank):
    return sorted({kind_for_roll(r) for r in rolls_at_rank(rank)} - {0})


def kind_rank(kind):
    """The lowest rank at which a kind can sprout."""
    return min(r for r in LEVELS_RANGE if kind in kinds_at_rank(r))


def top_kind(rank):
    return max(kinds_at_rank(rank))


def kind_rolls(kind):
    """The kind rolls that give a kind: (lowest, highest)."""
    rolls = [r for r in rolls_at_rank(LEVELS) if kind_for_roll(r) == kind]
    return rolls[0], rolls[-1]


STAFF_ROLL_BONUS = 2   # each level of the room chief and each secretary's number, to the kind roll
ITEM_BONUS = {n: bonus for n, (_, _, bonus) in enumerate(ITEMS, 1)}
COUNCIL_TOTAL = sum(SECRETARY_PRICE) + sum(LEVEL_PRICE) * 2 + sum(ROOM_CHIEF_PRICE)

for _k in KINDS_RANGE:
    assert kind_for_roll(kind_rolls(_k)[0]) == _k, 'every kind has its rolls'


def _help_page_count():
    """The help screen's counter runs from 1 to this (src/screens/book/help_screen.cpp)."""
    source = os.path.join(artkit.ROOT, 'src', 'screens', 'book', 'help_screen.cpp')
    with open(source, encoding='utf-8') as fh:
        m = re.search(r'constexpr\s+int\s+kLastPage\s*=\s*(\d+)\s*;', fh.read())
    if not m:
        raise artkit.TableError('%s: no constant kLastPage' % os.path.relpath(source, artkit.ROOT))
    return int(m.group(1))


HELP_PAGE_COUNT = _help_page_count()


# ---------------------------------------------------------------------------------------------
# The help pages: a little book of chapters, one page per pose of the help view

HELP_FOOTER = 'Page %d of %d'
HELP_CHAPTERS = collections.OrderedDict([
    ('start', 'Getting Started'),
    ('runs', 'Growth Runs'),
    ('points', 'Sweeping and Points'),
    ('wither', 'Withering and Time Away'),
    ('council', 'The Student Council'),
    ('book', 'The Collection Book'),
    ('hints', 'Student Hints'),
    ('tips', 'Tips'),
    ('credits', 'Credits and Licences'),
])

HelpSheet = collections.namedtuple('HelpSheet', 'chapter title picture words blocks figures')
# picture: what the page's picture shows, as (kind, arguments...); words: the words in it, by
# what they label. blocks, in order down the page's right side:
#   ('para', lead, text, bullet)   a paragraph: text is a sentence (wrapped to fit) or a list of
#                                  lines as they are; lead a bold lead-in or None; bullet None
#                                  for the sprout bullet or a number for a numbered one
#   ('facts', rows)                label and value rows; a value may be ('stars', tier, text)
#   ('table', columns, rows)       columns (header, width, align), rows of cell texts
#   ('note', text)                 a small line under the rest
# figures: (key, value) of every game figure the page prints, value a whole number. In any text,
# NBSP joins words that must stay on one line ("1 in 1,159"); it is shown as a blank.
NBSP = '~'


class _Sheet:
    """Collects one help page; fig() prints a figure and keeps it in the page's list."""

    def __init__(self, chapter, title, picture, **words):
        assert chapter in HELP_CHAPTERS, chapter
        self.chapter, self.title, self.picture, self.words = chapter, title, picture, words
        self.blocks, self.figures = [], []

    def fig(self, key, value):
        assert isinstance(value, int) and not isinstance(value, bool), (key, value)
        if (key, value) not in self.figures:
            self.figures.append((key, value))
        return number_text(value)

    def odds(self, key, value):
        return '1%sin%s%s' % (NBSP, NBSP, self.fig(key, value))

    def para(self, text, lead=None, bullet=None):
        self.blocks.append(('para', lead, text, bullet))
        return self

    def facts(self, *rows):
        self.blocks.append(('facts', list(rows)))
        return self

    def table(self, columns, rows):
        assert all(len(r) == len(columns) for r in rows), rows
        self.blocks.append(('table', list(columns), [list(r) for r in rows]))
        return self

    def note(self, text):
        self.blocks.append(('note', text))
        return self

    def sheet(self):
        return HelpSheet(self.chapter, self.title, self.picture, self.words, self.blocks, self.figures)


def _staff_key(staff):
    """The figure key's words for a staff: 'staff=start', 'staff=best' or the one change."""
    if staff == STAFF_AT_START:
        return 'staff=start'
    if staff == BEST_STAFF:
        return 'staff=best'
    changed = [k for k in ('secretary', 'instructor', 'facility', 'roomchief') if staff[k] != STAFF_AT_START[k]]
    assert len(changed) == 1, staff
    return '%s=%d' % (changed[0], staff[changed[0]])


def _with(**change):
    return dict(STAFF_AT_START, **change)


def _sprout(page, run, staff):
    return page.odds('sprout_odds run=%d %s' % (run, _staff_key(staff)), sprout_odds(run, **staff))


def _wither(page, run, staff):
    return page.odds('wither_odds run=%d %s' % (run, _staff_key(staff)), wither_odds(run, **staff))


def secretary_name(n):
    return SECRETARIES[n - 1][0]


_RUNS = [run_text(m) for m in RUN_MINUTES]
assert len(_RUNS) == 5, 'the help pages speak of five growth runs'
EXAMPLE_RUN = 3             # the run the staff pages quote: the middle one
_EXAMPLE = run_adjective(RUN_MINUTES[EXAMPLE_RUN - 1])
_SHORTEST, _LONGEST = run_adjective(RUN_MINUTES[0]), run_adjective(RUN_MINUTES[-1])
_POPPY = secretary_name(1)
_BEST_WORDS = '%s, %s Lv %d and %s Lv %d' % (secretary_name(BEST_STAFF['secretary']), department('instructor'),
                                             BEST_STAFF['instructor'], department('facility'), BEST_STAFF['facility'])


def _rank_words(rank):
    return 'rank %d' % rank


def _points_span(p, tier_name):
    """The fewest and the most points a kind of a tier gives, as printed figures."""
    kinds = [k for k in KINDS_RANGE if tier(k) == tier_name]
    low, high = min(kinds, key=POINTS.__getitem__), max(kinds, key=POINTS.__getitem__)
    return tuple(p.fig('points kind %d' % k, POINTS[k]) for k in (low, high))


def _chapter_start():
    out = []
    p = _Sheet('start', 'Welcome to Sprout Academy!', ('goal',))
    p.para(['Students sprout in the school', 'garden like little radishes.'])
    p.para(['There are %s kinds to find,' % p.fig('kinds', KIND_COUNT), 'from common to legendary.'])
    p.para(['Find all %d and your class' % KIND_COUNT, 'graduates!'])
    out.append(p)

    p = _Sheet('start', 'The school garden', ('garden',), count='%d plots' % PLOT_COUNT)
    p.para('The garden has %s plots, in three rows of nine.' % p.fig('plots', PLOT_COUNT))
    p.para('During a growth run, students sprout in the empty plots.')
    p.para('Each student waits in its plot until you pull it.')
    p.para('A plot holds one student at a time: pull them to make room for more.')
    out.append(p)

    p = _Sheet('start', 'Start a growth run', ('runs',), panel=GROWTH_RUN,
               buttons=[run_short(m) for m in RUN_MINUTES])
    p.para(['Pick how long to grow with', 'the five buttons at the bottom.'])
    p.para([', '.join(_RUNS[:3]) + ',', '%s or %s.' % (_RUNS[3], _RUNS[4])])
    p.para(['The lamp shows the run and', 'the time bar counts down.'])
    p.para('A click on a run button starts that run again from its full length.')
    out.append(p)

    p = _Sheet('start', 'Sweep to pull', ('sweep',), hold='hold the button...', sweep='...and sweep!')
    p.para(['Hold the mouse button down', 'and sweep across the plots.'])
    p.para(['Every student you sweep over', 'pops out of the soil.'])
    p.para(['Pull a whole row in one go!'])
    out.append(p)

    p = _Sheet('start', 'Points for every student', ('points',), kinds=(1, 13, 28, JACKPOT_KIND))
    for k in p.words['kinds']:   # the picture's price tags
        p.fig('points kind %d' % k, POINTS[k])
    p.para(['Each kind is worth its own', 'points. Common ones, a few.'])
    spans = [_points_span(p, t) for t in ('fancy', 'rare')]
    p.para(['Fancy ones give %s to %s' % spans[0], 'and rare ones %s to %s.' % spans[1]])
    p.para(['The jackpot student gives', '%s points!' % p.fig('points kind %d' % JACKPOT_KIND, POINTS[JACKPOT_KIND])])
    out.append(p)

    p = _Sheet('start', 'The main screen', ('mainscreen',))
    p.para('your score.', lead='%s:' % POINTS_LABEL, bullet=1)
    p.para('what is left of the run.', lead='%s:' % MAIN_WORDS['growth_time'], bullet=2)
    p.para('the other screens.', lead='%s, %s, %s:' % (MAIN_WORDS['council'], MAIN_WORDS['book'], MAIN_WORDS['help']),
           bullet=3)
    p.para('the garden, where you sweep.', lead='Plots:', bullet=4)
    p.para('the five run buttons.', lead='%s:' % GROWTH_RUN, bullet=5)
    p.para('your secretary, levels and item.', lead='Cards:', bullet=6)
    out.append(p)

    p = _Sheet('start', 'The other screens', ('screens',),
               cards=[MAIN_WORDS['council'], MAIN_WORDS['book'], MAIN_WORDS['help'], 'Garden'])
    p.para('spend your points on staff and items.', lead='%s:' % MAIN_WORDS['council'])
    p.para('every kind you have found. It opens once you have found student No. 1.',
           lead='%s:' % MAIN_WORDS['book'])
    p.para('these pages, a chapter at a time.', lead='%s:' % MAIN_WORDS['help'])
    p.para('Leaving the garden saves it. The time you spend on the other screens is played back '
           'when you return.')
    out.append(p)
    return out


RUN_NOTES = [  # how each run suits a player, shortest first
    'the quickest sprouting, and the time is up soon.',
    'a short run, for a break of half an hour.',
    'a good run while you do something else.',
    'a long run, for an afternoon away.',
    'the longest run, for the night or a whole day out.',
]
assert len(RUN_NOTES) == len(RUN_MINUTES)


def _chapter_runs():
    out = []
    p = _Sheet('runs', 'How sprouting works', ('sprouting',), tick='each second', chance='1 in N')
    p.para('Every second of a growth run, each empty plot gets one chance to sprout.')
    p.para('These pages write that chance as 1~in~N: the smaller N, the more sprouts.')
    p.para('N depends on the run, your secretary and your instructor.')
    p.para('When a plot sprouts, the kind roll picks the student (see Your rank).')
    out.append(p)

    for run in RUNS_RANGE:
        minutes = RUN_MINUTES[run - 1]
        p = _Sheet('runs', '%s: %s' % (GROWTH_RUN, run_text(minutes)), ('run', run))
        p.para('Lasts %s minutes: %s' % (p.fig('run_minutes run=%d' % run, minutes), RUN_NOTES[run - 1]))
        p.table([('', 116, 'left'), ('Starting staff', 140, 'right'), ('Best staff', 140, 'right')], [
            ['Sprouting', _sprout(p, run, STAFF_AT_START), _sprout(p, run, BEST_STAFF)],
            ['Withering', _wither(p, run, STAFF_AT_START), _wither(p, run, BEST_STAFF)],
        ])
        p.para('With the starting staff, an empty plot has at least a %s%% chance to sprout during the run.'
               % p.fig('sprout_in_run run=%d staff=start' % run, sprout_in_run_percent(run, STAFF_AT_START)))
        p.para('After the run, half of the students have withered in about %s minutes.'
               % p.fig('half_withered run=%d staff=start' % run, half_withered_minutes(run, STAFF_AT_START)))
        p.note('1 in N: for each empty plot or each student, each second. Best staff: %s.' % _BEST_WORDS)
        out.append(p)

    p = _Sheet('runs', 'Short runs or long runs?', ('short_long',), short=run_text(RUN_MINUTES[0]),
               long=run_text(RUN_MINUTES[-1]), sprouting=('Sprouting: fast', 'Sprouting: slow'),
               withering=('Withering: soon', 'Withering: late'))
    p.para(['Short runs sprout fast, but', 'students wither soon after.'])
    p.para(['Long runs sprout slower, and', 'students stay fresh longer.'])
    p.para(['Off to bed? Pick %s!' % run_text(RUN_MINUTES[-1])])
    out.append(p)

    p = _Sheet('runs', 'Staff and the odds', ('staff_odds',))
    p.para('A %s run, 1 in N each second, with one change from the starting staff:' % _EXAMPLE)
    rows = [['Starting staff', _sprout(p, EXAMPLE_RUN, STAFF_AT_START), _wither(p, EXAMPLE_RUN, STAFF_AT_START)]]
    for n in (2, 4):
        staff = _with(secretary=n)
        rows.append([secretary_name(n), _sprout(p, EXAMPLE_RUN, staff), _wither(p, EXAMPLE_RUN, staff)])
    staff = _with(instructor=LEVELS)
    rows.append(['%s Lv %d' % (department('instructor'), LEVELS), _sprout(p, EXAMPLE_RUN, staff),
                 _wither(p, EXAMPLE_RUN, staff)])
    staff = _with(facility=LEVELS)
    rows.append(['%s Lv %d' % (department('facility'), LEVELS), _sprout(p, EXAMPLE_RUN, staff),
                 _wither(p, EXAMPLE_RUN, staff)])
    rows.append(['Best staff', _sprout(p, EXAMPLE_RUN, BEST_STAFF), _wither(p, EXAMPLE_RUN, BEST_STAFF)])
    p.table([('', 150, 'left'), ('Sprouting', 120, 'right'), ('Withering', 126, 'right')], rows)
    p.para('Instructor levels bring sprouts, facility levels and secretaries slow withering; %s add '
           'sprouts.' % ' and '.join(secretary_name(n) for n in SPROUTING_SECRETARIES))
    out.append(p)
    return out


def _chapter_points():
    out = []
    p = _Sheet('points', 'Every pull counts', ('pulling',), kind=4)
    p.words['plus'] = '+' + p.fig('points kind 4', POINTS[4])
    p.para('Hold the mouse button and move over the plots: each student under the pointer pops out.')
    p.para('Every pull gives its points at once, with a little cry.')
    p.para('A kind you have not found before gets its stamp in the Book.')
    p.para('The plot is empty again, and can sprout again while the run lasts.')
    out.append(p)

    p = _Sheet('points', 'Points by kind', ('coins',))
    p.para('One pull of each kind, by its number in the Book:')
    per = (KIND_COUNT + 2) // 3
    rows = []
    for r in range(per):
        row = []
        for c in range(3):
            k = 1 + r + c * per
            row += ['No. %d' % k, p.fig('points kind %d' % k, POINTS[k])] if k <= KIND_COUNT else ['', '']
            row += [''] if c < 2 else []
        rows.append(row)
    gap = [('', 12, 'left')]   # between the three pairs of columns
    p.table([('', 66, 'left'), ('', 58, 'right')] + gap + [('', 66, 'left'), ('', 58, 'right')] + gap +
            [('', 66, 'left'), ('', 58, 'right')], rows)
    out.append(p)

    p = _Sheet('points', 'The score cap', ('score_cap',), cap=number_text(SCORE_CAP), label=POINTS_LABEL)
    p.para('Your points stop growing at %s.' % p.fig('score_cap', SCORE_CAP))
    p.para('Students you pull past the cap still get their stamp in the Book.')
    p.para('Better to spend them: everything the Council sells once costs %s points in all.'
           % p.fig('council_total', COUNCIL_TOTAL))
    out.append(p)
    return out


def _chapter_wither():
    out = []
    p = _Sheet('wither', "Don't let them wither", ('wither',), fresh='Fresh', withered='Withered', time="time's up",
               kind=5)   # the fresh student of the picture, beside a withered one
    p.fig('points kind 5', POINTS[5])
    p.para(['When the growth time is up,', 'students start to wither.'])
    worth = p.fig('points kind %d' % WITHERED_KIND, POINTS[WITHERED_KIND])
    p.para(['A withered student gives', 'only %s point%s.' % (worth, '' if POINTS[WITHERED_KIND] == 1 else 's')])
    p.para(['Pull them while they are fresh!'])
    out.append(p)

    p = _Sheet('wither', 'When the time is up', ('times_up',), time="time's up")
    p.para('Once the time bar is empty, no plot sprouts any more.')
    p.para('Each second, each student may wither: from %s after a %s run to %s after an %s run, '
           'with the starting staff.' % (_wither(p, 1, STAFF_AT_START), _SHORTEST, _wither(p, 5, STAFF_AT_START), _LONGEST))
    p.para('Pick a run again at any time: sprouting starts anew and the withering stops.')
    out.append(p)

    p = _Sheet('wither', 'Withered students', ('withered',))
    p.para('A withered student turns into a tired, sunburnt one: No. %d in the Book.' % WITHERED_KIND)
    worth = p.fig('points kind %d' % WITHERED_KIND, POINTS[WITHERED_KIND])
    p.para('Pulling it gives only %s point%s, but it empties the plot.'
           % (worth, '' if POINTS[WITHERED_KIND] == 1 else 's'))
    p.para('No. %d also sprouts by itself now and then.' % WITHERED_KIND)
    p.para('Pull the withered ones before a new run, so their plots can sprout.')
    out.append(p)

    p = _Sheet('wither', "Growing while you're away", ('away',), catching_up=CATCHING_UP)
    p.para(['Time keeps passing while the', 'game is closed.'])
    p.para(['When you come back, the time', 'away is played back at once.'])
    p.para(['Sprouts, withering and all:', 'your garden catches up.'])
    out.append(p)

    p = _Sheet('wither', 'The catch-up', ('catchup',), catching_up=CATCHING_UP)
    p.para('Back in the garden, every second you were away is played back at once.')
    p.para('First the seconds left of the run, with their sprouts; then those after it, with '
           'their withering.')
    p.para('It stops early once every plot is full, or once no fresh student is left.')
    p.para('Time on the Council, Book and Help screens is played back the same way.')
    out.append(p)
    return out


def _opens_at(p, key, n, lv):
    rank = rank_needed(lv)
    text = p.fig('unlock_rank %s %d' % (key, lv), rank)
    return 'rank %s' % text + (' (from the start)' if rank == 1 else '')


def _price(p, key, n, price):
    text = p.fig('price %s %d' % (key, n), price)
    return 'Free (%s points)' % text if price == 0 else points_text(price)


def _chapter_council():
    out = []
    p = _Sheet('council', 'The Student Council', ('council',),
               cards=[department(k) for k in ('secretary', 'instructor', 'facility', 'roomchief')])
    p.para('Press Council to spend your points.')
    p.para('Click an offer, then %s, then %s to buy it; %s once more closes the dialog. A level or a '
           'secretary you own goes back in use for free.' % (COUNCIL_WORDS['ok'], COUNCIL_WORDS['yes'],
                                                             COUNCIL_WORDS['ok']))
    p.para('Your choices take effect when you go back to the garden.')
    p.para('%s, %s, %s and %s each help in their own way: see the next pages.'
           % tuple(department(k) for k in ('secretary', 'instructor', 'facility', 'roomchief')))
    out.append(p)

    p = _Sheet('council', 'Your rank', ('rank',), rank=COUNCIL_WORDS['rank'])
    p.para('Your rank is the lowest of the %s, %s and %s levels in use. The kind roll stays below '
           'its cap:' % tuple(department(k) for k in TRACKS))
    rows = []
    for rank in LEVELS_RANGE:
        first = top_kind(rank - 1) + 1 if rank > 1 else 1
        top = top_kind(rank)
        new = 'No. %d - %s' % (first, p.fig('top_kind rank=%d' % rank, top)) if top >= first else '-'
        rows.append(['%d' % rank, p.fig('rank_cap rank=%d' % rank, RANKS[rank]), new])
    p.table([('Rank', 70, 'center'), ('Roll cap', 120, 'right'), ('New kinds', 206, 'right')], rows)
    out.append(p)

    for n in SECRETARY_RANGE:
        name, role, effect = SECRETARIES[n - 1]
        staff = _with(secretary=n)
        p = _Sheet('council', '%s - %s' % (numbered(department('secretary'), n), name), ('offer', 'secretary', n),
                   name=name, role=role)
        p.facts(('Price', _price(p, 'secretary', n, SECRETARY_PRICE[n])),
                ('Opens at', 'any rank'),
                ('Sprouting', _sprout(p, EXAMPLE_RUN, staff)),
                ('Withering', _wither(p, EXAMPLE_RUN, staff)),
                ('Kind roll', '+%s' % p.fig('roll_bonus secretary=%d' % n, STAFF_ROLL_BONUS * n)))
        p.para('%s: %s.' % (role, effect[:1].lower() + effect[1:]))
        p.para('Odds of a %s run. Only one secretary works at a time.' % _EXAMPLE)
        if SECRETARY_PRICE[n] == 0:
            p.para('She is yours from the start.')
        out.append(p)

    for key in TRACKS:
        prices = TRACK_PRICE[key]
        for lv in LEVELS_RANGE:
            p = _Sheet('council', '%s %s' % (department(key), level_name(lv)), ('offer', key, lv),
                       level=level_of_text(lv))
            rows = [('Price', _price(p, key, lv, prices[lv])), ('Opens at', _opens_at(p, key, lv, lv))]
            if key == 'instructor':
                rows.append(('Sprouting', _sprout(p, EXAMPLE_RUN, _with(instructor=lv))))
                says = 'More sprouts: odds of a %s run, with %s.' % (_EXAMPLE, _POPPY)
            elif key == 'facility':
                rows.append(('Withering', _wither(p, EXAMPLE_RUN, _with(facility=lv))))
                says = 'Slower withering: odds after a %s run, with %s.' % (_EXAMPLE, _POPPY)
            else:
                rows.append(('Kind roll', '+%s' % p.fig('roll_bonus roomchief=%d' % lv, STAFF_ROLL_BONUS * lv)))
                says = 'Rarer kinds: the bonus to every kind roll.'
            p.facts(*rows)
            p.para(says)
            p.para('Counts towards your rank, with the other two tracks.')
            if prices[lv] == 0:
                p.para('Yours from the start.')
            else:
                p.para('Bought once, it goes back in use for free.')
            out.append(p)

    for n in ITEM_RANGE:
        name, _, bonus = ITEMS[n - 1]
        p = _Sheet('council', '%s - %s' % (numbered(ITEM, n), name), ('offer', 'items', n), name=name)
        p.facts(('Price', _price(p, 'item', n, ITEM_PRICE[n])),
                ('Opens at', 'any rank'),
                ('Kind roll', '+%s' % p.fig('roll_bonus item=%d' % n, bonus)),
                ('Works for', '%s sprouts' % p.fig('item_sprouts item=%d' % n, ITEM_SPROUTS)))
        p.para('Boosts the kind roll of your next sprouts: fancy and rare kinds come more often.')
        p.para('Buy it again when it is used up.')
        out.append(p)

    p = _Sheet('council', 'How items work', ('item_use',), tag='next %d' % ITEM_SPROUTS)
    p.para('An item counts sprouts, not time: it works on the next %s kind rolls.'
           % p.fig('item_sprouts', ITEM_SPROUTS))
    p.para('One item at a time: buying another starts the count anew with the new one.')
    p.para('A bonus is added only when the roll stays below your rank\'s cap, so no boost brings a '
           'kind before its rank.')
    out.append(p)
    return out


def _chapter_book():
    out = []
    tabs = book_tabs()
    p = _Sheet('book', 'The Collection Book', ('book',))
    p.para(['Every new kind you pull gets', 'its portrait and name in the Book.'])
    p.para(['The tabs %s, %s and' % tuple(tab_label(*t) for t in tabs[:2]), '%s turn the pages. A page' % tab_label(*tabs[2]),
            'opens once you have found one', 'of the students it lists.'])
    p.para(['Click a student you found', 'to read about them.'])
    out.append(p)

    p = _Sheet('book', 'Reading an entry', ('entry',))
    p.para('An entry shows the student, its number, its name, its stars and its points.')
    groups = collections.OrderedDict()
    for k in KINDS_RANGE:
        groups.setdefault(tier(k, jackpot='legendary'), []).append(k)
    rows = []
    for t in ('common', 'withered', 'fancy', 'rare', 'legendary'):
        ks = groups[t]
        where = 'No. %d' % ks[0] if len(ks) == 1 else 'No. %d - %d' % (ks[0], ks[-1])
        if t == 'common':
            where = 'No. 1 - %d' % ks[-1]
        rows.append((where, ('stars', t, TIER_NAMES[t].split(' - ')[0])))
    p.facts(*rows)
    p.para('No. %d, the withered one, is common too.' % WITHERED_KIND)
    out.append(p)

    p = _Sheet('book', 'Graduation', ('graduation',), diploma=DIPLOMA['title'])
    p.para('Find all %s kinds and your class graduates!' % p.fig('kinds', KIND_COUNT))
    p.para('A diploma celebrates it, and the title screen shows you as graduated.')
    p.para('Then the garden is still yours: keep growing and pulling as before.')
    out.append(p)
    return out


def _chapter_hints():
    out = []
    p = _Sheet('hints', 'Reading the hints', ('hint_intro',))
    p.para('Each of the next %d pages gives a hint on one student, by its number in the Book.' % KIND_COUNT)
    p.para('The shadow shows its shape, the stars how rare it is.')
    p.para('the lowest rank at which it can sprout.', lead='From rank:')
    p.para('the numbers that give this student.', lead='Kind roll:')
    out.append(p)

    for k in KINDS_RANGE:
        t = tier(k, jackpot='legendary')
        rank = kind_rank(k)
        low, high = kind_rolls(k)
        p = _Sheet('hints', 'Student No. %d' % k, ('hint', k))
        rolls = [p.fig('roll_low kind %d' % k, low), p.fig('roll_high kind %d' % k, high)]
        p.facts(('Rarity', ('stars', t, TIER_NAMES[t].split(' - ')[0])),
                ('Points', p.fig('points kind %d' % k, POINTS[k])),
                ('From rank', p.fig('unlock_rank kind %d' % k, rank)),
                ('Kind roll', '%s to %s' % tuple(rolls) if low < high else '%s only' % rolls[0]))
        if rank == 1:
            p.para('It can sprout from the very start.')
        else:
            p.para('It sprouts once %s, %s and %s are all at Lv %d or more.'
                   % (department('instructor'), department('facility'), department('roomchief'), rank))
        if k == WITHERED_KIND:
            p.para('Every student that withers turns into this one.')
        elif k == JACKPOT_KIND:
            p.para('The jackpot: the rarest student of all.')
        elif t == 'rare':
            p.para('A rare one: the top ranks and a boost help.')
        elif t == 'fancy':
            p.para('A fancy one: a boost helps it come.')
        else:
            p.para('A common one: keep sweeping!')
        out.append(p)
    return out


def _chapter_tips(first_hint):
    out = []
    p = _Sheet('tips', 'Off to bed? Pick %s' % _RUNS[4], ('tip_night',))
    p.para('An %s run lasts the night: withering only starts when its time is up.' % _LONGEST)
    p.para('By morning, nearly every empty plot has sprouted.')
    out.append(p)

    p = _Sheet('tips', 'Playing now? Pick %s' % _RUNS[0], ('tip_short',), run=run_short(RUN_MINUTES[0]))
    p.para('A %s run sprouts %s per plot per second; an %s run only %s (starting staff).'
           % (_SHORTEST, _sprout(p, 1, STAFF_AT_START), _LONGEST, _sprout(p, 5, STAFF_AT_START)))
    p.para('Pull often and start the run again when it is over.')
    out.append(p)

    p = _Sheet('tips', 'Make room', ('tip_room',))
    p.para('Only empty plots sprout. A garden full of students, fresh or withered, sprouts nothing.')
    p.para('Sweep often, and sweep whole rows.')
    out.append(p)

    p = _Sheet('tips', 'Level up together', ('tip_rank',))
    p.para('Your rank is the lowest of three levels: %s Lv %d with %s Lv 1 is still rank 1.'
           % (department('instructor'), LEVELS, department('facility')))
    p.para('Raise %s, %s and %s side by side.' % (department('instructor'), department('facility'),
                                                  department('roomchief')))
    out.append(p)

    p = _Sheet('tips', 'Pick your secretary', ('tip_secretary',))
    p.para('Only one works at a time. %s bring more sprouts.'
           % ' and '.join(secretary_name(n) for n in SPROUTING_SECRETARIES))
    p.para('Every secretary slows withering and adds to the kind roll: the higher her number, the more.')
    p.para('%s is best at everything.' % secretary_name(BEST_STAFF['secretary']))
    out.append(p)

    p = _Sheet('tips', 'Items count sprouts', ('items',))
    p.para('An item works on your next %s sprouts, however long they take.' % p.fig('item_sprouts', ITEM_SPROUTS))
    p.para('Buy one when the garden is empty and a run starts, so the boost goes to many plots.')
    out.append(p)

    p = _Sheet('tips', 'Rank first, then boost', ('tip_bonus',))
    p.para('A boost never lifts the kind roll past your rank\'s cap.')
    p.para('So the rarest kinds need the rank first; then items help them come more often.')
    out.append(p)

    p = _Sheet('tips', 'Missing a few?', ('tip_hints',))
    p.para('Open the Book to see which numbers are still empty.')
    p.para('Then read their hints: pages %d to %d of this help.' % (first_hint, first_hint + KIND_COUNT - 1))
    out.append(p)
    return out


LICENCES = [  # the page, then each part: name, what it does here, its licence
    ('SDL2 and its helpers', [
        ('SDL2', 'the window, the mouse and the drawing', 'zlib'),
        ('SDL2_image', 'draws the SVG pictures', 'zlib'),
        ('SDL2_mixer', 'plays the sounds', 'zlib'),
        ('SDL2_ttf', 'draws the words', 'zlib'),
    ]),
    ('Fonts and letters', [
        ('fontconfig', 'finds the font on your system', 'a permissive MIT-style licence'),
        ('FreeType', 'shapes the letters', 'FreeType License (FTL) or GNU GPL version 2'),
        ('DejaVu fonts', 'DejaVu Sans, the type of every word',
         'the Bitstream Vera font licence; the DejaVu changes are in the public domain'),
    ]),
    ('The sound tools', [
        ('espeak-ng', 'gave the students their voices', 'GNU GPL version 3 or later'),
        ('SoX', 'shaped the sounds', 'GNU GPL version 2 or later'),
        ('LAME', 'made the MP3 files', 'GNU LGPL version 2 or later'),
    ]),
]


def _chapter_credits():
    out = []
    p = _Sheet('credits', 'Made for Sprout Academy', ('credits',))
    p.para('The code, pictures, words and sounds of Sprout Academy were all made for this game.')
    p.para('It stands on free software, with thanks to the people who make it:')
    p.para('; '.join(', '.join(name for name, _, _ in parts) for _, parts in LICENCES) + '.')
    p.para('Their licences are on the next pages.')
    out.append(p)
    for n, (title, parts) in enumerate(LICENCES):
        p = _Sheet('credits', title, ('licences', n))
        if n == len(LICENCES) - 1:
            p.para('These tools made the sound files; they are not part of the game itself.')
        for name, does, licence in parts:
            p.para('%s. Licence: %s.' % (does, licence), lead='%s:' % name)
        out.append(p)
    p = _Sheet('credits', "That's all - happy growing!", ('finale',), lead='Fill your Book and graduate your class.',
               sub='Come back often to see who has sprouted!')
    out.append(p)
    return out


def _book():
    pages = []
    for chapter in (_chapter_start, _chapter_runs, _chapter_points, _chapter_wither, _chapter_council, _chapter_book):
        pages += chapter()
    first_hint = len(pages) + 2   # the hints open with a page on how to read them
    pages += _chapter_hints()
    assert [p.picture for p in pages[first_hint - 1:]] == [('hint', k) for k in KINDS_RANGE]
    pages += _chapter_tips(first_hint) + _chapter_credits()
    return [p.sheet() for p in pages]


HELP_BOOK = _book()
assert len(HELP_BOOK) == HELP_PAGE_COUNT, 'one help page for each step of the counter (%d, not %d)' % (
    HELP_PAGE_COUNT, len(HELP_BOOK))
assert [s.chapter for s in HELP_BOOK] == sorted((s.chapter for s in HELP_BOOK), key=list(HELP_CHAPTERS).index), \
    'the chapters in their order, each in one piece'
assert len(book_tabs()) == 3, 'the book help page names three tabs'
