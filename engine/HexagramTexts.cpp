/*
 * Holds the three text tables of the couple reading (name, judgement and image), each sized
 * HexagramCount and ordered like HexagramCode. The index from FindHexagram selects the same slot
 * in all three, and ShowCoupleReading writes them under their headings. For example, upper trigram
 * 6 and lower trigram 4 give "212" + "221" = "212221", found at index 2, so the page shows number
 * 3, "Difficulty At The Beginning", and the third judgement and image. Each entry is a view of a
 * string literal, which lives for the whole run, so the views never dangle.
 */
#include "HexagramTexts.h"

// The judgements and images are this program's own writing.

namespace yarrowby {

// Names by hexagram index; the trailing comment on each entry is the shown number, the index plus
// one. The list is positional. The compiler rejects more than HexagramCount entries but accepts
// fewer, filling the missing tail with empty views. So deleting or inserting a line shifts every
// later name onto the wrong hexagram without any error. The same holds for the judgement and image
// tables, and all three must stay in step with HexagramCode. A name is shown as written,
// parentheses included, under the heading Hexagram Name.
const std::array<std::string_view, HexagramCount> HexagramName = {
    "The Creative", // 1
    "The Receptive", // 2
    "Difficulty At The Beginning", // 3
    "Youthful Folly", // 4
    "Waiting", // 5
    "Conflict", // 6
    "The Army", // 7
    "Holding Together", // 8
    "The Taming Power Of The Small", // 9
    "Treading", // 10
    "Peace", // 11
    "Standstill (Stagnation)", // 12
    "Fellowship With Men", // 13
    "Possession In Great Measure", // 14
    "Modesty", // 15
    "Enthusiasm", // 16
    "Following", // 17
    "Work On What Has Been Spoiled (Decay)", // 18
    "Approach", // 19
    "Contemplation (View)", // 20
    "Biting Through", // 21
    "Grace", // 22
    "Splitting Apart", // 23
    "Returning", // 24
    "Innocence (The Unexpected)", // 25
    "The Taming Power Of The Great", // 26
    "The Corners Of The Mouth (Providing Nourishment)", // 27
    "Preponderance Of The Great", // 28
    "The Abysmal (Water)", // 29
    "The Clinging, Fire", // 30
    "Influence (Wooing)", // 31
    "Duration", // 32
    "Retreat", // 33
    "The Power Of The Great", // 34
    "Progress", // 35
    "Darkening Of The Light", // 36
    "The Family (The Clan)", // 37
    "Opposition", // 38
    "Obstruction", // 39
    "Deliverance", // 40
    "Decrease", // 41
    "Increase", // 42
    "Break-through (Resoluteness)", // 43
    "Coming To Meet", // 44
    "Gathering Together (Massing)", // 45
    "Pushing Upward", // 46
    "Oppression (Exhaustion)", // 47
    "The Well", // 48
    "Revolution (Molting)", // 49
    "The Cauldron", // 50
    "The Arousing (Shock, Thunder)", // 51
    "Keeping Still, Mountain", // 52
    "Development (Gradual Progress)", // 53
    "The Marrying Maiden", // 54
    "Abundance", // 55
    "The Wanderer", // 56
    "The Gentle (The Penetrating, Wind)", // 57
    "The Joyous, Lake", // 58
    "Dispersion (Dissolution)", // 59
    "Limitation", // 60
    "Inner Truth", // 61
    "Preponderance Of The Small", // 62
    "After Completion", // 63
    "Before Completion", // 64
};

// Judgements by hexagram index, each the value shown under Hexagram Judgement. An entry is spread
// over several adjacent string literals, which the compiler joins into one literal before the view
// is made. Each literal must therefore end with the space that separates it from the next word; a
// missing space fuses two words in the shown text. The number comment above each entry is not
// checked: only the entry's position decides which hexagram it belongs to. Entries carry no line
// ends. ShowCoupleReading adds two after this value, leaving one blank line before the image
// heading.
const std::array<std::string_view, HexagramCount> HexagramJudgement = {
    // 1
    "A strong, bright current is running through your life. Put that force to work on "
    "something worth building, and let it be shared: tell your partner where you are "
    "heading, invite the people close to you along, and keep your promises even when it "
    "would be quicker not to. Drive joined with reliability wins lasting trust, and "
    "lasting trust is what turns a good start into real achievement.",
    // 2
    "This is a season for supporting rather than steering. Let someone else set the "
    "direction for a while and put your gifts into making that direction work. Listen "
    "closely to your partner, stand behind your family, and choose companions who share "
    "your values. What you nurture quietly today will bear fruit in its own good time.",
    // 3
    "New beginnings rarely arrive neatly. Whatever is starting between you and someone "
    "else is full of promise and just as full of confusion. Resist the urge to settle "
    "every question at once or to go it alone. Ask for support from people you trust, "
    "take the next small step, then the next, and be gentle with your partner while you "
    "both find your footing. The knots will loosen.",
    // 4
    "You are facing something you do not fully understand. Inexperience becomes a "
    "strength when it makes you teachable. Find someone whose judgement you respect, "
    "perhaps an older friend or your own partner, and bring them an honest question. Then "
    "take the answer to heart rather than shopping for a nicer one. When others come to "
    "you as beginners, answer them with the same clear kindness you would hope for.",
    // 5
    "This means you cannot afford to be impatient and should wait for your chance at "
    "success. Waiting well is not the same as doing nothing. Stay sincere, keep your "
    "daily life in good order, and do not press your partner or friends for decisions "
    "they are not ready to make. Inner calm lets you see clearly, and when the way opens "
    "you will be strong enough to step through it without hesitation.",
    // 6
    "Tension is building, and you may feel sure that right is on your side. Even so, a "
    "fight carried all the way to the end rarely leaves a true winner. Say what matters "
    "to you calmly, hear the other person out, and look for a settlement while it is "
    "still easy to reach. If you are stuck, a wise and impartial friend can help. Above "
    "all, protect the bond with your partner or colleague; it is worth more than being "
    "proved right.",
    // 7
    "A challenge lies ahead that calls for order and a shared sense of purpose. Whatever "
    "the task, at home or at work, it will succeed only if everyone knows the plan and "
    "trusts whoever is guiding it. If that person is you, lead by fairness and example. "
    "People give their best to a cause they feel is just.",
    // 8
    "Closeness is the key to good fortune now. Consider whether you can be a steady "
    "centre for others, someone reliable, honest and warm enough to hold a group "
    "together. If you can, open your arms to those who wish to be near you. A circle that "
    "gathers naturally is a gift; say yes to it with a whole heart rather than hovering "
    "at the edge.",
    // 9
    "Your progress is slowed by a tangle of small hindrances rather than one big wall. "
    "Forceful action will not help now; gentleness will. Use tact, a kind word and "
    "patient persuasion with your partner and those around you. These modest efforts "
    "gather like clouds before rain, and in time they will bring what you hope for.",
    // 10
    "You find yourself close to someone powerful or temperamental: a demanding employer, "
    "a prickly relative, a partner under strain. Success comes through good grace. Move "
    "carefully, keep a friendly manner and a sense of humour, and do not provoke where "
    "there is no need. Courtesy is not weakness here; it is a way of staying safe while "
    "remaining yourself. Handled with care, the situation passes without harm.",
    // 11
    "A warm and fruitful time has arrived. Differences soften, understanding flows in "
    "both directions, and efforts you make are likely to succeed. Plan together with your "
    "partner, repair what needed repair, and share your good fortune with friends and "
    "family. Peace is like a garden: it flourishes while it is tended and quietly runs "
    "wild when it is taken for granted.",
    // 12
    "For now the doors seem closed. Words are misunderstood and efforts bring little "
    "response. This is not the time to bargain away your principles for comfort or quick "
    "approval. Step back a little, keep your own counsel, and treat your partner and "
    "friends with patience even when connection feels thin. Seasons of stagnation pass, "
    "and what you preserve through them will serve you well afterwards.",
    // 13
    "People can come together now in a wide and generous way. Join others around a "
    "purpose larger than private interest, and keep it open and fair to all rather than "
    "favouring your own circle. Be frank with those you live and work beside, and a group "
    "united by good aims can take on a daunting task.",
    // 14
    "Abundance has come your way, perhaps in money, perhaps in talent, perhaps in love "
    "and support. Good fortune of this size is also a test of character. Hold it with an "
    "open hand: share generously with your partner and family, credit the people who "
    "helped you, and keep your manner unassuming. Strength guided by clear sight and a "
    "kind heart makes prosperity last and lets it bless everyone it touches.",
    // 15
    "Quiet modesty opens doors now. You have genuine worth, but there is no need to "
    "advertise it; your steady actions say enough. Give way gracefully on small points, "
    "praise others sincerely, and wear your achievements lightly. In your home and among "
    "your friends, a humble spirit eases old frictions and lets good work reach a happy "
    "finish.",
    // 16
    "Enthusiasm is stirring, and it is catching. This is a fine moment to launch "
    "something, invite others in, and prepare for shared work. The secret lies in moving "
    "with the feelings of the people around you, so that they join because they want to, "
    "not because they are pushed. Let your partner and friends share in your excitement, "
    "and keep your feet on the ground so that eagerness does not turn into careless "
    "haste.",
    // 17
    "Success comes now when you are willing to adapt rather than insist. If you want "
    "others to go along with you, first go along with what the moment asks, and let your "
    "partner, friends and colleagues see that you listen before you lead. People gladly "
    "join someone who is flexible and honest; they resist anyone who pulls them. Keep "
    "your aims sound and sincere, and the cooperation you hope for will follow on its "
    "own.",
    // 18
    "Something in your shared life has been neglected and has begun to spoil, perhaps an "
    "old habit or a quiet grievance. Treat it as a call to repair, not to blame. Find "
    "where the trouble began, talk it through with those involved, and mend it step by "
    "step with care before and patience after.",
    // 19
    "A hopeful season is drawing near, and good things approach you and those close to "
    "you. Meet this time with warmth: move toward others with kindness, offer help "
    "generously, and let your openness make people feel welcome. Enjoy the momentum, but "
    "remember that every rising tide turns. Build trust and goodwill now, while it is "
    "easy, and you will be ready when harder days arrive.",
    // 20
    "Pause and look before you act. Seek to understand the whole picture, including your "
    "own motives and your partner's feelings. Others are watching you more than you "
    "think, and a calm, sincere example will move them more deeply than any argument "
    "could.",
    // 21
    "An obstacle stands between you and a person who matters to you, and it will not "
    "vanish by being ignored. Name the problem plainly and deal with it firmly, the way "
    "teeth bite through something tough. Be clear and fair rather than harsh: say what "
    "has gone wrong, agree on what must change, and hold to it. Once the obstruction is "
    "gone, closeness can return.",
    // 22
    "Beauty, charm and good manners ease your way now, and small gestures of care can "
    "make your days together brighter. Dress up the moment, celebrate, say the kind word. "
    "Yet do not mistake the pleasant surface for the substance underneath. Grace helps in "
    "little matters but cannot settle large ones; for serious questions, look past "
    "appearances to what is real.",
    // 23
    "Things are crumbling, and forces that work against you seem to be gaining ground. "
    "This is not the time to push forward or to start something new. Hold still, keep "
    "quiet and conserve your strength while the worst passes. Be generous with the people "
    "who rely on you, and tend the foundations of your home and relationships. What is "
    "firmly rooted will survive, and a better time will come.",
    // 24
    "After a dark stretch, a turning point has arrived and the light begins to come back. "
    "Let the return happen at its own pace. Old friends may reappear, and you and your "
    "partner may find your way back to what truly matters. Rest when you need to, welcome "
    "each small sign of renewal, and the way will open again.",
    // 25
    "Act from a sincere and uncomplicated heart, without scheming or hidden motives, and "
    "things will go well. Real success now comes from being genuine with your partner and "
    "the people around you, doing what is right simply because it is right. If you start "
    "calculating for advantage, events may turn against you in ways you did not expect. "
    "Keep your intentions clean, and surprises will more often bring you luck.",
    // 26
    "Great strength is gathering in you. Hold it and shape it rather than letting it "
    "spill out at once: keep to your daily tasks, stay loyal to what you value, and let "
    "your power grow quietly. When the time is right, take on a bold undertaking that "
    "serves more than yourself, and share your energy with those around you.",
    // 27
    "Watch what you take in and what you give out. The way you nourish yourself and "
    "others, with food, words, attention and care, shows what you truly value. Look after "
    "your own body and mind with balance, and feed the people close to you with kindness "
    "and good counsel. Choose well what you support in others, for whatever you feed will "
    "grow. Balanced nourishment leads to good fortune.",
    // 28
    "The load you carry is heavier than the structure holding it, and something must "
    "change before it gives way. Do not panic, and do not try to force everything at "
    "once. Look for a gentle but sure way out, adjust step by step, and accept help from "
    "your partner and friends. An exceptional time calls for courage and unusual "
    "measures; act with calm purpose and the strain will ease.",
    // 29
    "Danger repeats itself, and you may feel you are stumbling from one difficulty into "
    "the next. The way through is to stay true to yourself and keep moving, as water does "
    "when it flows into a gorge and out the other side. Hold on to your sincerity and a "
    "clear heart, and do not let fear make you rigid. If you keep acting faithfully in "
    "spite of the risk, you will come through, and your efforts will be valued.",
    // 30
    "Light needs something to cling to, as fire needs fuel. Your clarity and warmth can "
    "shine now, but they depend on what you hold on to. Choose carefully the people, "
    "values and commitments you rely on, and stay faithful to them. Be gentle and modest, "
    "and accept that you depend on others as they depend on you. That willing bond brings "
    "success and lets your light warm everyone around you.",
    // 31
    "A natural attraction draws people together now, and it can lead to a warm and "
    "lasting bond. Such influence works best when it is mutual and unforced. Stay open, "
    "treat your partner with respect, and let the feeling grow from both sides rather "
    "than from pressure. When your heart is calm and sincere, others are moved without "
    "effort.",
    // 32
    "Lasting success is built by steadiness rather than bursts of effort. Stay with the "
    "commitments you have made to your partner, your family and your work, and let your "
    "daily conduct be reliable. Duration does not mean standing still; like the seasons, "
    "a strong bond keeps renewing itself while staying true to its course. Keep your "
    "direction firm and your mind flexible, and what you build together will endure.",
    // 33
    "A tide is running against you for now, and the wise move is to step back in good "
    "order rather than to hold ground you cannot keep. This is not defeat. Withdraw from "
    "quarrels that only feed on your attention, keep your courtesy toward those who "
    "oppose you, and refuse to be drawn into bitterness. Small steps can still succeed. "
    "By guarding your strength and your dignity now, you keep the ties that matter whole "
    "for a better season.",
    // 34
    "Your strength is rising, and others can feel it. Ask what it is for. Power that "
    "pushes past a partner or colleague wins a point and loses a friend; power joined to "
    "fairness earns lasting trust. Persevere in what is just, and success will follow "
    "without anyone being trampled.",
    // 35
    "Things are moving forward easily now, like morning light spreading over open "
    "country. You are being noticed and trusted, and doors open more readily than usual. "
    "Use this favour generously: share credit with the people who helped you, speak well "
    "of others to those above you, and let your progress lift the whole household or team "
    "rather than you alone. Advancement that brightens everyone around it will last.",
    // 36
    "A hard time is at hand, when honesty may be misread and goodwill taken for weakness. "
    "Keep your light safe inside you rather than throwing it against the darkness. Be "
    "gentle in manner, firm in conscience, and patient with difficult people. Hold "
    "quietly to what is right; your clarity will have its day again.",
    // 37
    "Success begins at home. When each person in a family or a close circle knows their "
    "part and keeps faith with it, the whole house is at peace. Be reliable in small "
    "things, speak kindly and truthfully, and let your conduct match your words, for that "
    "is what others will copy. A partner who is respected and trusted strengthens "
    "everything you share. Order grounded in affection carries far beyond your own door.",
    // 38
    "You and someone close to you are pulling in different directions just now. Great "
    "undertakings are not favoured, but small matters can still go well. Do not try to "
    "force agreement or to win. Look for the narrow ground you do share, respect the ways "
    "you differ, and keep your tone friendly. Differences can complement each other, as "
    "two hands do different work. Patience in little things will slowly let understanding "
    "return.",
    // 39
    "The road ahead is blocked, and pushing straight on will only wear you out. Pause and "
    "turn your attention inward: where have you added to the difficulty yourself? Then "
    "look for help. This is a time to seek out wise friends and to join forces with "
    "people you trust rather than to struggle alone. Be patient with a partner who is "
    "also feeling the strain. Obstacles met together, with honesty, become a path to "
    "growth.",
    // 40
    "The tension is breaking, like a storm that clears the air. Don't go over old "
    "grievances; return quietly to ordinary life and finish any loose ends promptly. Be "
    "generous toward those who wronged you. Relief shared with kindness makes a fresh "
    "start possible.",
    // 41
    "Something has to be given up for now, whether time, comfort, or a cherished plan. "
    "Accept it without resentment. A sincere heart matters more than a grand gesture; "
    "even a simple offering, made honestly, is enough. In a relationship, this may mean "
    "asking less and giving what you truly can. When you lighten what is too heavy and "
    "trim what is excessive, you make room for a deeper kind of gain to follow.",
    // 42
    "A season of gain has arrived, a good time to begin something worthwhile, even "
    "something bold. The blessing grows when you pass it on: give your time and "
    "encouragement freely to a partner, friends and colleagues, and help where help is "
    "needed. Act while the moment favours you, for times like this do not last forever.",
    // 43
    "A problem has built up to the point where it must be dealt with, and you cannot look "
    "away any longer. Name it honestly and openly, but without anger, and without taking "
    "up arms against the person. Begin by setting your own house in order. Speak the "
    "truth clearly, keep it kind, and do not rely on force. Resolve paired with goodwill "
    "clears the way; resolve paired with rage only starts a new conflict.",
    // 44
    "Something or someone is stepping into your life with more pull than it first "
    "appears. Be friendly, but be careful about giving it a lasting place. An influence "
    "that seems small and harmless can grow to take over a home or a friendship. Don’t "
    "let charm carry you further than your judgement would. Meet people openly, listen "
    "well, and keep your boundaries clear; that way you welcome what is good without "
    "losing yourself.",
    // 45
    "People are coming together: a family reuniting, friends joining around a common "
    "cause, a team finding its purpose. Such a gathering needs a centre of shared values "
    "and someone willing to hold it steady. Honour what binds you together, make a "
    "sincere contribution, and meet others with warmth. A gathering held by trust, not by "
    "pressure, brings good fortune to everyone in it.",
    // 46
    "You are rising steadily, and effort now will bring real results. This is growth by "
    "patience, not by leaps. Ask advice from those with more experience, move forward one "
    "step at a time, and keep a kind word for those who travel with you. There is nothing "
    "to fear.",
    // 47
    "This is a draining time, when your words may not be heard and your efforts seem to "
    "lead nowhere. Even so, it can end well if you hold on to your inner strength. Talk "
    "less and act with quiet steadiness; explanations will not be believed now, but "
    "conduct will. Keep faith with those who depend on you and stay cheerful where you "
    "can. Hardship met with good spirit tests your character and leaves you stronger.",
    // 48
    "A well sits at the heart of a settlement, and whoever comes may drink; it stays the "
    "same through every change above it. Look for that deep, dependable source in "
    "yourself and in your relationships. Success comes when you take care of it: keep it "
    "clean, reach all the way down, and don't settle for half an effort that leaves "
    "everyone thirsty. What truly nourishes you is meant to be shared with others.",
    // 49
    "Real change is possible now, but it has to be earned. When a pattern in your home or "
    "your work has clearly outlived its use, you are right to set it aside. Move only "
    "once the need is obvious to the people it affects, not just to you, and talk it "
    "through until they see it too. A change that others understand and share becomes "
    "their own, and the trust between you grows stronger for having come through it "
    "together.",
    // 50
    "This is a time of good fortune and real success. Think of a heavy bronze pot over a "
    "steady fire, where plain ingredients slowly become a meal for everyone at the table. "
    "Your shared life can work like that: what each of you brings is changed into "
    "something that feeds you both. Offer your best to the people you love, value the "
    "wisdom you have inherited, and keep your own conduct solid and well made, so the "
    "vessel holds.",
    // 51
    "A sudden shock can open the way to success. Something startling may break into your "
    "plans, your home or your relationship, and for a moment everything shakes. Let the "
    "fright pass through you without handing it on to others. If you keep your head and "
    "attend calmly to what matters, the alarm soon gives way to relief and a lighter "
    "mood, and the people who depend on you feel safer because you stayed steady.",
    // 52
    "Stillness is what serves you now, and it carries no blame. Quiet the restless part "
    "of you that reacts to every word and mood. From a calm centre you can stand beside "
    "your partner without pushing or pulling, and others find it easier to be honest with "
    "someone who is at peace.",
    // 53
    "Progress comes step by step, and steady persistence brings good fortune. A lasting "
    "bond is not made in a rush; it unfolds in stages, each one prepared before the next "
    "begins. Resist the urge to hurry a relationship, a family plan or a career past its "
    "natural pace. Keep small promises, let trust build slowly, and allow others time to "
    "know you. Growth that takes its time is the kind that holds when storms come.",
    // 54
    "Pushing forward now is likely to go badly. You may be in a role you did not quite "
    "choose, or in a relationship where your place is not yet secure. Rather than "
    "demanding more, act with tact and restraint. Respect the commitments already in "
    "place, make no claims that are not freely granted, and let your worth show through "
    "patience and good grace. Dignity, not insistence, is what protects you here.",
    // 55
    "A time of fullness has arrived, and success is within reach. Enjoy it "
    "wholeheartedly, and remember that fullness is best kept by giving it away. Be "
    "open-handed with your partner, family and friends, and let your good fortune warm "
    "everyone near you.",
    // 56
    "Small successes are open to you. You are on unfamiliar ground, in a new place, job "
    "or circle of friends, and without roots yet. Be courteous and modest, careful "
    "without being timid, and choose your companions with care. Keep your principles "
    "close, travel light in spirit, and each kind act will open another door.",
    // 57
    "Success comes through small, patient steps. Influence your partner and the people "
    "around you the way wind bends grass: gently, consistently, never letting up, with a "
    "clear aim that you keep in view. Quiet persistence reaches further than a single "
    "forceful push.",
    // 58
    "Joy brings success when it stays honest. Real cheerfulness rests on a firm and "
    "sincere heart, not on flattery or on pleasing others at any price. When you are "
    "warm, open and kind with your partner and friends, they respond willingly, and even "
    "hard tasks feel lighter. Share your delight freely, but keep your integrity at its "
    "centre, so that your gladness strengthens the people around you instead of merely "
    "amusing them.",
    // 59
    "Success comes as what was frozen begins to thaw. Pride, resentment or an old hurt "
    "may have hardened between you and someone close, keeping you apart. This is the "
    "moment to let that hardness melt. Gather people around something larger than their "
    "separate grievances: a shared meal, a common goal, a memory of what you all care "
    "about. With a steady and sincere aim, even a large undertaking can now succeed.",
    // 60
    "Limits bring success, as long as they are not so harsh that no one can live with "
    "them. A lake holds only so much water before it floods its shores. In your shared "
    "life, agree on sensible boundaries around money, time, work and what you ask of one "
    "another. Be firm but not severe, with yourself as much as with others. Limits that "
    "everyone understands and accepts give shape to freedom and make a life together "
    "easier to carry.",
    // 61
    "Good fortune flows from genuine sincerity. Even people who seem hard to reach, and "
    "situations that seem stuck, respond to a truthful heart. Put aside your assumptions "
    "and listen openly, so that you understand your partner or a colleague from the "
    "inside, not just from their words. Trust cannot be faked; it grows when what you say "
    "matches what you do. On that footing you can face even a daunting challenge "
    "together.",
    // 62
    "Small matters go well now, while great ambitions should wait. Pay attention to "
    "ordinary things with your partner and family: courtesy, small favours done on time, "
    "remembering what matters to each of them. Resist grand gestures for now; care in "
    "little things brings good fortune.",
    // 63
    "The great work is done, and now the danger is relaxing too far. Keep tending your "
    "relationships with the same care you gave them while you were striving. Gratitude, "
    "small attentions and a watchful eye stop a finished thing from quietly coming apart.",
    // 64
    "Success is still possible, but the crossing is not finished yet. The far shore is in "
    "sight, and this is exactly when carelessness does the most harm. Move with care and "
    "do not celebrate early. Take time to understand each person and situation before "
    "acting, and keep checking in with those who travel beside you. Turning confusion "
    "into order takes patience, attention and steady cooperation.",
};

// Images by hexagram index, written last on the page with no line end after them. Each picture
// speaks of the upper trigram as above and the lower one as below, matching HexagramCode, where
// the first three characters are the upper trigram. For example, index 10 has code "222111", earth
// over heaven, and its entry begins "Earth is above and heaven below". A code whose halves were
// swapped would no longer fit its description. The entries use the same joined-literal layout as
// the judgements, so the trailing spaces matter here too.
const std::array<std::string_view, HexagramCount> HexagramImage = {
    // 1
    "Heaven over heaven: one sky laid upon another, the purest picture of energy, clear "
    "and tireless like the daily arc of the sun. It reminds you that vigour is kept "
    "through rhythm, with work, rest and renewal in turn, so your strength stays fresh "
    "for those who rely on it.",
    // 2
    "Earth lies over earth: open ground in every direction, soft, broad and fertile, "
    "taking in seed and rain alike. Nothing here resists; everything is received and "
    "given room. Let the picture teach you hospitality of the heart. Make space for the "
    "moods and habits of those you live with, and your steadiness will become the soil in "
    "which they grow.",
    // 3
    "Dark rain clouds hang above and thunder stirs beneath them; the sky is heavy and "
    "restless. This picture shows life pushing to be born through turmoil. When your own "
    "days feel this way, set out a simple framework, a routine, a list, a shared plan, "
    "and let it hold things while they settle.",
    // 4
    "A mountain stands above and water runs out from beneath it, a young spring feeling "
    "its way over stones. It does not yet know its path, yet it never stops moving. Keep "
    "going with small, honest efforts, and understanding will gather like the water, one "
    "trickle at a time.",
    // 5
    "Clouds have climbed into the sky above, while the strength of heaven stands ready "
    "below. Rain is coming, though not on anyone’s schedule. The picture is one of quiet "
    "confidence. Use the pause to store up strength: rest, mend what needs mending, and "
    "spend unhurried time with the people you love, so you are ready when the weather "
    "turns.",
    // 6
    "Heaven climbs upward and water runs downward; the upper and lower trigrams travel in "
    "opposite directions and drift farther apart with every moment. The picture shows how "
    "rifts open. Before you start anything with others, take time to talk through "
    "expectations, roles and money, so that small differences never get the chance to "
    "become a gulf.",
    // 7
    "Earth lies above, and water is hidden beneath it, like deep springs running unseen "
    "under quiet fields. The picture shows a strength that is present but held in "
    "reserve. Be patient and generous with the people around you in ordinary times; the "
    "goodwill you build quietly is what will rise to meet you when real need comes.",
    // 8
    "Water lies over the earth, soaking into it and pooling in every hollow until the two "
    "can hardly be told apart. The picture shows union without barriers. Keep your "
    "connections close and active: call the friend you have been meaning to call, share "
    "meals and news with family, and let everyday contact weave you together.",
    // 9
    "Wind moves high across heaven, pushing the clouds along yet not strong enough to "
    "make them fall as rain. The soft holds back the strong, though only a little. From "
    "this picture learn that gentle persistence has real effect: small courtesies, a "
    "softer tone and a patient ear, repeated day after day, can shift even a stubborn "
    "situation.",
    // 10
    "Heaven arches overhead and a still lake lies beneath it, reflecting the sky without "
    "trying to become it. Each rests where it belongs. Be clear and kind about "
    "boundaries; when people know what to expect of one another, tension gives way to "
    "ease.",
    // 11
    "Earth is above and heaven below, as if the two had changed places to meet each other "
    "halfway; the heavy settles down, the light rises up, and everything between them "
    "blossoms. The picture calls you to be a bridge. Help the people in your life "
    "connect, meet others halfway in your own dealings, and share the plenty this harmony "
    "brings.",
    // 12
    "Heaven pulls away above and earth settles below; they turn their backs on each other "
    "and nothing is exchanged between them. The picture describes a time of "
    "disconnection. Keep a low profile, tend your inner life, and wait for the moment "
    "when the current flows again.",
    // 13
    "Fire flickers below and heaven spreads above; the flame leaps upward as though "
    "reaching for the sky, and both give light. The picture shows people drawn toward one "
    "another by a shared warmth. Keep that warmth honest: let your openness be visible, "
    "your motives clear, and your welcome extended beyond familiar faces, so that trust "
    "can spread.",
    // 14
    "Fire blazes high above the heavens, a sun at noon that lights every corner below. "
    "Nothing is hidden and everything can be seen for what it is. The picture asks you to "
    "use your influence with open eyes: notice what deserves encouragement in your home "
    "and circle, and give it your backing, since a bright light is best spent on what "
    "helps things grow.",
    // 15
    "Earth lies above and a mountain rests beneath it, a great height content to stay "
    "hidden under the plain. Take it as a lesson in evenness: treat those with little as "
    "warmly as those with much, and let your own gifts lift others instead of setting you "
    "apart.",
    // 16
    "Thunder breaks out of the earth at the turn of spring, and everything that slept "
    "through the cold begins to stir. The picture shows pent-up energy suddenly released. "
    "Let joy have an outlet: mark good news with the people you love, gather for a walk, "
    "a meal or a small celebration, and let shared gladness renew the ties between you.",
    // 17
    "Here the lake lies above and thunder rests below it, sunk into the calm water like a "
    "storm gone quiet for the night. Even great energy has its hours of ebb. Honour them: "
    "give your best while the day is bright, and when evening comes, let yourself and "
    "those you love truly rest.",
    // 18
    "Wind moves at the foot of the mountain below, turning over fallen leaves and letting "
    "fresh air into hollows where everything had settled under the still rock above. "
    "Bring that kind of air into whatever has gone stale around you. A few encouraging "
    "words, a plan shared openly, a little warmth, and the people near you begin to feel "
    "stronger again.",
    // 19
    "The earth rises above the lake, like a wide shore bending over the water below and "
    "holding it close. A shore never tires of receiving its waves. Be as untiring with "
    "the people in your life: ready to listen, to explain once more, to shelter and to "
    "welcome them.",
    // 20
    "Wind blows across the earth, brushing over the wide land below and reaching into "
    "every corner. Travel through your world like that breeze, with open eyes: visit, ask "
    "questions and notice how the people around you really live, and only then let your "
    "example quietly suggest a better way.",
    // 21
    "Fire and thunder meet: the flash of lightning above and the crash of thunder below "
    "arrive together. Let clarity and resolve go hand in hand. Make your agreements "
    "bright and easy to see, and then keep them with steady firmness, never in anger.",
    // 22
    "A fire burns at the foot of the mountain, its light climbing the slope above and "
    "making rocks and trees glow. The glow is lovely, yet it is a lamp, not the sun. Let "
    "it brighten your ordinary days; when a weighty choice comes, wait for full daylight "
    "and judge by substance.",
    // 23
    "The mountain stands on the earth, but its slopes are wearing away and sliding down "
    "onto the ground below. A tall thing stands only as well as its footing. Tend the "
    "ground beneath you: the household, the daily kindnesses, and the people whose quiet "
    "support holds you up.",
    // 24
    "Thunder lies deep inside the earth, a small stirring below the still ground above, "
    "where new life is just waking. Energy this young is easily spent. Give yourself and "
    "your loved ones quiet days and early nights, so the fresh start can gather strength "
    "before it is asked to carry much.",
    // 25
    "Under heaven above, thunder rolls across the land below, and everything it touches "
    "wakes with fresh, unspoiled vigour. Move with the season as it truly is, not as you "
    "wish it were. Care for others according to their real needs, and let your actions "
    "spring from an honest heart.",
    // 26
    "Heaven lies within the mountain: the vast sky is held inside the rock above, a great "
    "force stored in a small place. Think of yourself as such a storehouse. Listen to "
    "people who have lived longer, read, remember what has served others well, and let "
    "all of it season your character slowly over the years.",
    // 27
    "At the foot of the still mountain above, thunder stirs below, like a jaw that moves "
    "while the head stays calm. The mouth both speaks and eats. Give thought to what "
    "leaves your lips, since a word cannot be taken back, and to what you take in, "
    "choosing only what truly serves you.",
    // 28
    "Here the lake rises above the trees, flooding over the wood below until only the "
    "tops show. Times like this are rare and strange. Trust your own footing even if it "
    "sets you apart from the crowd, and if you need to step away for a while, let it be a "
    "calm choice rather than a defeat.",
    // 29
    "Water above and water below: one wave follows another. Water never stops at a "
    "hollow; it fills it and flows on. Let your good habits run like that, constant "
    "rather than occasional, and when you help someone learn, come back to the lesson as "
    "often as it takes.",
    // 30
    "Fire above and fire below: brightness rises twice, one light taking over from the "
    "other so that the glow is renewed and never fails. Let your own clarity burn like "
    "this, without a break, and carry its light and warmth outward, one day after "
    "another, to the people in every corner of your world, near and far.",
    // 31
    "A lake lies on the top of a mountain: the water above is held by the rock below, and "
    "the mountain is refreshed by it. The rock is strong, yet it makes a hollow for the "
    "water. Keep a space like that inside yourself, open and unproud, so that good advice "
    "and the people who bring it can find their way in.",
    // 32
    "Thunder and wind move together: the rolling storm above and the steady wind below, "
    "always in motion yet always the same in nature. Let your inner course hold in the "
    "same way. Change your methods when conditions change, but keep your direction, and "
    "never let go of what you truly value.",
    // 33
    "Heaven arches over the mountain. The peak rises toward the sky, yet the sky draws "
    "ever further off, always present and never within reach. Take from this a way to "
    "step back from a tense situation: stay visible, stay polite, but do not let yourself "
    "be grasped or pulled into a struggle that serves no one.",
    // 34
    "Thunder rolls high in the heavens, a great force moving where it belongs. Let your "
    "energy serve what is right. Real strength often shows itself in restraint: decline "
    "the step that would cross someone else's boundaries, however easy it would be.",
    // 35
    "Fire above the earth: the sun climbs over the land, and fields, roads and faces "
    "become plain to see. Work in the open this season, where what you do can be seen and "
    "understood, and let your warmth be part of what others notice.",
    // 36
    "The earth lies above and the fire below, as if the sun had gone down beneath the "
    "ground. Its heat is not lost, only covered. When you move among others in a troubled "
    "time, you can keep your insight and your hopes to yourself for a while, overlook "
    "small faults, and tend your inner flame privately until morning.",
    // 37
    "Wind rises from the fire, the way warm air climbs from a hearth and moves through "
    "every room. What happens at the centre of a home spreads outward on its own. Look "
    "after that centre: the mood you bring in, the promises you keep, and the tone of "
    "your daily speech will travel further than any rule.",
    // 38
    "Fire above and lake below: flame reaches up while water settles down, and the two go "
    "their separate ways. Yet each is still itself, and both belong to the same "
    "landscape. You can share a life or a table with someone very different without "
    "either of you giving up who you are; difference need not become distance.",
    // 39
    "Water on the mountain: a hard climb, with a deep pool waiting at the top. When the "
    "way is this steep, stop and take stock. Ask what in your own habits makes the climb "
    "harder, and gently work on that first.",
    // 40
    "Thunder above and rain below: the storm breaks, the water falls, and the air that "
    "was heavy turns clean and light. Take the picture as permission to let things go. "
    "Release people from the blame you have held against them, drop the small scores you "
    "were keeping, and notice how much easier it is to breathe afterward.",
    // 41
    "Below the mountain lies a lake. Its water rises as mist and moistens the slopes, so "
    "that the lake grows a little smaller while the mountain grows green. From this you "
    "may learn that giving something up can feed something greater. Cool a hot temper, "
    "loosen your grip on wants that only unsettle you, and spend your energy where it "
    "does good.",
    // 42
    "Wind above and thunder below: each makes the other stronger, and together they stir "
    "the whole land. Growth between people works like that. Encourage what is good in a "
    "partner or friend, let them encourage you in return, and each kind act will call "
    "forth the next until the whole household feels more alive.",
    // 43
    "The lake stands above heaven, its waters lifted so high that they must soon come "
    "down as rain. Anything piled up too high will fall one way or another. Rather than "
    "hoarding what you have, let it flow outward to people who need it, and let your "
    "generosity be gentle and quiet rather than a show.",
    // 44
    "Heaven above and wind below: the wind travels under the sky to every place, reaching "
    "even where no one expects it. Your words and moods travel like that, too. Be mindful "
    "of what you send out into your household or workplace, because a careless remark can "
    "spread further, and last longer, than you ever meant.",
    // 45
    "The lake sits above the earth, water collecting where the land lies low. Much "
    "gathered in one place brings abundance, and also the risk that the banks may break. "
    "Enjoy the company and the plenty, but keep an eye on what could go wrong, and "
    "quietly make the preparations that will protect everyone if trouble comes. Gathering "
    "brings joy; foresight keeps it.",
    // 46
    "The earth is above and wood is below: a young tree pushes up through the soil. It "
    "does not hurry, and it does not stop; it bends around stones and keeps growing "
    "toward the light. Let your own growth be like that, gentle and persistent, adapting "
    "to obstacles without giving up its direction.",
    // 47
    "The lake sits above water that has drained away beneath it, leaving the lake empty "
    "and dry. When comfort is scarce, lean on your deepest convictions; they cannot be "
    "taken from you, and they can guide you when little else is left.",
    // 48
    "Water above and wood below: a wooden bucket lowered into the well and drawn up full, "
    "or sap rising through a tree. Both show something deep brought up to nourish life. "
    "Be patient in drawing out what is good in the people around you, and make sure that "
    "whatever you bring to the surface is shared.",
    // 49
    "Fire burns beneath the lake, and the two cannot stay as they are: either the water "
    "puts out the flame or the flame boils the water away. Some tensions only resolve "
    "through change. Notice when a stage of your life together is ending, and prepare for "
    "the next one instead of clinging to the last.",
    // 50
    "Fire burns above wood: the wood below quietly feeds the flame that does the cooking. "
    "The visible warmth of a household rests on unseen, steady effort. Keep adding fuel a "
    "little at a time, neither starving the fire nor letting it roar, and what you are "
    "preparing together will come out well.",
    // 51
    "Thunder rolls and rolls again, one peal chasing the next across the sky. When jolts "
    "keep coming, treat them as a wake-up call rather than a threat. Ask honestly where "
    "your own habits need correcting, make the repairs, and let the fear become a deeper "
    "respect for what you cannot control.",
    // 52
    "Mountain rests upon mountain, solid, quiet and in no hurry. Give your mind the same "
    "rest: let worries about tomorrow lie down for a while, and give your full attention "
    "to the person in front of you today.",
    // 53
    "A tree grows on a mountain, rooted in rock, rising a little each year until it can "
    "be seen from afar. Let your good qualities grow that way, patiently and in plain "
    "sight. Over the years, quiet consistency in how you treat people does more to lift "
    "the mood of a home than any speech.",
    // 54
    "Thunder rumbles over the lake and the water trembles in answer, stirred by something "
    "passing. Feelings roused by a moment may not survive the years. When you make a "
    "commitment, picture where it will lead in the long run, and build on what will still "
    "matter long after the first excitement has faded, when ordinary days ask for "
    "ordinary kindness.",
    // 55
    "Thunder and lightning come together: a roar above and a blaze of light below, so "
    "that for a moment everything is loud and clear at once. Use such moments of clarity "
    "well. Make the decisions you have been putting off, and carry them out while your "
    "energy is high and the way ahead is plain to see.",
    // 56
    "A fire runs across the mountain grass, bright for a moment and already moving on, "
    "while the mountain stays where it is. Remember that you are passing through. Hold "
    "your opinions lightly, don’t let small quarrels drag on, and leave each place and "
    "person a little better than you found them.",
    // 57
    "Wind follows wind, slipping into every gap and corner. Let your hopes for your home "
    "spread the same way: say what you want clearly, say it again kindly, and live it out "
    "day by day, so that change seeps in and takes root.",
    // 58
    "Two lakes lie side by side and feed each other, so neither dries up. Joy that is "
    "shared is renewed, not used up. Spend time with people who lift your spirits, and "
    "lift theirs in return with honest talk and easy laughter.",
    // 59
    "Wind moves over the water, breaking up the ice and scattering the mist above it. A "
    "warm, gentle spirit can do the same for the chill that settles between people. Reach "
    "out first, speak softly, and make room for the simple occasions that once brought "
    "your family or friends together.",
    // 60
    "Water sits above the lake, and the lake takes in only what its banks can hold; the "
    "rest must flow on. Know your own capacity. Decide together how much you can give, "
    "spend and promise, and let those agreed measures guide you instead of hoping you can "
    "always find more.",
    // 61
    "Wind passes over the lake and the surface answers, ripple after ripple, showing that "
    "something unseen has touched it. Let your understanding reach people in the same "
    "quiet way. Listen for what lies beneath their words and respond to that; people open "
    "up when they feel truly understood.",
    // 62
    "Thunder sounds over the mountain, close at hand but muffled by the heights. Its "
    "voice is modest rather than mighty. Let your own conduct lean the same way for now: "
    "speak a little more softly, listen a little longer, and let small, faithful actions "
    "carry you forward.",
    // 63
    "Water sits over fire, like a pot set to boil; each holds the other in balance. If "
    "the water spills, the flame dies, and if the flame grows too strong, the water boils "
    "away. Balance needs watching. Notice early signs of strain in your household and "
    "deal with them calmly while they are still small.",
    // 64
    "Fire burns above water: the flame leaps upward and the water runs downward, so the "
    "two have not yet met. Things are not yet arranged to work together. Sort patiently "
    "through what is before you, bring together what belongs together, and trust that an "
    "unfinished picture can still become whole. Disorder is often just order that has not "
    "yet found its shape.",
};

} // namespace yarrowby
