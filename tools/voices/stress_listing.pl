#!/usr/bin/env perl
# The stress listing of a phrase table: every spoken phrase as the voice's
# phonemizer (espeak-ng) stresses it.
#
#   stress_listing.pl TABLE                 prints the listing
#   stress_listing.pl --check TABLE LISTING fails, naming the changed words,
#                                           when TABLE's listing is not LISTING
#
# Russian (ru*.tsv): the phrase in Cyrillic with an acute accent after the
# stressed vowel and a grave accent after a secondary stress (a stressed ё
# stays bare). A [[...]] phoneme fix is kept as written. English and other
# languages: each word followed by its phonemes, e.g. seven(s'Ev@n).
# ESPEAK names the program (espeak-ng by default).
use strict;
use warnings;
use utf8;
use open qw(:std :encoding(UTF-8));
use Encode qw(decode encode);
use File::Basename qw(basename);
use IPC::Open2 qw(open2);

my $espeak = $ENV{ESPEAK} // 'espeak-ng';
# The Piper English voice phonemizes with espeak-ng's "en".
my %voice = (ru => 'ru', en => 'en');

sub usage { print STDERR "usage: $0 [--check] TABLE [LISTING]\n"; exit 2 }

my $check = @ARGV && $ARGV[0] eq '--check' ? shift @ARGV : undef;
my $table = shift @ARGV // usage();
my $listing_file = $check ? (shift @ARGV // usage()) : undef;
(my $lang = basename($table)) =~ s/\.tsv$//;
my $v = $voice{$lang} // die "$table: no phonemizer voice for language '$lang'\n";

# espeak-ng's phonemes of one text, one clause a line.
sub phonemes {
    my ($text) = @_;
    my $pid = open2(my $out, my $in, $espeak, '-q', '-x', '-v', $v, '--stdin')
        or die "cannot run $espeak\n";
    binmode $in;
    binmode $out;
    print $in encode('UTF-8', $text);
    close $in;
    local $/;
    my $got = <$out> // '';
    waitpid $pid, 0;
    die "$espeak failed on: $text\n" if $? != 0;
    return decode('UTF-8', $got);
}

# The syllables of a Russian phoneme string: a list of stress levels
# (2 primary, 1 secondary, 0 none), one per vowel.
sub syllables {
    my ($ph) = @_;
    $ph =~ s/@-//g;         # the short glide before r is not a syllable
    $ph =~ s/[A-Za-z@8]\^//g;  # non-syllabic vowels
    my @s;
    my $pending = 0;
    while ($ph =~ /(['",])|([aAeEiIoOuUyV@8])/g) {
        if (defined $1) {
            $pending = $1 eq "'" ? 2 : $1 eq ',' ? 1 : $pending;
        } else {
            push @s, $pending;
            $pending = 0;
        }
    }
    return @s;
}

my $ru_vowel = qr/[аеёиоуыэюяАЕЁИОУЫЭЮЯ]/;

sub russian_line {
    my ($speech) = @_;
    my @stress = syllables(phonemes($speech));
    my @parts = split /(\[\[.*?\]\])/, $speech;
    my $want = 0;
    for my $p (@parts) {
        if ($p =~ /^\[\[(.*)\]\]$/) { $want += () = syllables($1) }
        else { $want += () = $p =~ /$ru_vowel/g }
    }
    if ($want != @stress) {
        return "?? " . scalar(@stress) . " syllables for $want vowels: " . join(' | ', split /\n/, phonemes($speech));
    }
    my $out = '';
    my $i = 0;
    for my $p (@parts) {
        if ($p =~ /^\[\[(.*)\]\]$/) {
            $i += () = syllables($1);
            $out .= $p;
            next;
        }
        for my $c (split //, $p) {
            $out .= $c;
            next unless $c =~ $ru_vowel;
            my $s = $stress[$i++];
            $out .= "\x{301}" if $s == 2 && $c !~ /[ёЁ]/;
            $out .= "\x{300}" if $s == 1;
        }
    }
    return $out;
}

sub words_line {
    my ($speech) = @_;
    my @words = grep { length } split /\s+/, $speech;
    my @ph = grep { length } split /\s+/, phonemes($speech);
    if (@ph != @words) {
        # The phonemizer joined or split words: take them one at a time.
        @ph = map { my $w = $_; $w =~ /^\[\[(.*)\]\]/ ? $1 : join('', split /\s+/, phonemes($w)) } @words;
    }
    my @out;
    for my $k (0 .. $#words) {
        (my $w = $words[$k]) =~ s/^\W+|\W+$//g;
        push @out, $words[$k] =~ /^\[\[/ ? $words[$k] : "$w($ph[$k])";
    }
    return join ' ', @out;
}

# key<TAB>speech of each spoken phrase, in table order.
open my $fh, '<', $table or die "$table: $!\n";
my @rows;
while (my $line = <$fh>) {
    chomp $line;
    $line =~ s/\r$//;
    next if $line =~ /^#/ || $line !~ /\S/;
    my @f = split /\t/, $line, -1;
    next unless @f == 3 && $f[2] ne '';
    push @rows, [$f[0], $f[2]];
}
close $fh;

my @listing = ("# Stresses of the spoken phrases of $lang.tsv as the voice reads them.",
               "# Made by tools/voices/stress_listing.pl; review a changed line, then commit it.");
for my $r (@rows) {
    my ($key, $speech) = @$r;
    push @listing, "$key\t" . ($lang =~ /^ru/ ? russian_line($speech) : words_line($speech));
}

unless ($check) {
    print "$_\n" for @listing;
    exit 0;
}

open my $lf, '<', $listing_file or die "$listing_file: $!\n";
my %old;
my @old_keys;
while (my $line = <$lf>) {
    chomp $line;
    next if $line =~ /^#/ || $line !~ /\t/;
    my ($k, $t) = split /\t/, $line, 2;
    $old{$k} = $t;
    push @old_keys, $k;
}
close $lf;

my %new;
my $bad = 0;
for my $line (@listing[2 .. $#listing]) {
    my ($k, $t) = split /\t/, $line, 2;
    $new{$k} = $t;
    if (!exists $old{$k}) {
        print "$k: new phrase, not in the listing: $t\n";
        $bad++;
    } elsif ($old{$k} ne $t) {
        my @a = split /\s+/, $old{$k};
        my @b = split /\s+/, $t;
        my @changed;
        for my $n (0 .. ($#a > $#b ? $#a : $#b)) {
            my ($x, $y) = ($a[$n] // '', $b[$n] // '');
            push @changed, "$x -> $y" if $x ne $y;
        }
        print "$k: stress changed: ", join('; ', @changed), "\n";
        $bad++;
    }
}
for my $k (@old_keys) {
    next if exists $new{$k};
    print "$k: in the listing but no longer spoken\n";
    $bad++;
}
if ($bad) {
    print "$listing_file: $bad phrase(s) differ from $table; review them and remake the listing:\n";
    print "  tools/voices/stress_listing.pl $table > $listing_file\n";
    exit 1;
}
print "$listing_file: " . scalar(keys %new) . " phrases as the voice stresses them\n";
exit 0;
