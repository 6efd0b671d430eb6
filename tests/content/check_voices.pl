#!/usr/bin/env perl
# The committed voice clips are those of the phrase tables: every phrase with
# speech has a clip and a manifest entry made from its speech, with its
# language's voice and settings; no clip is left without a phrase. Clips made
# with espeak-ng for want of the neural voice are listed (they pass).
#
#   check_voices.pl PHRASES_DIR VOICE_DIR VOICES_TSV
use strict;
use warnings;
use open qw(:std :encoding(UTF-8));
use File::Basename qw(basename);

my ($phrases, $voice_dir, $voices_tsv) = @ARGV;
die "usage: $0 PHRASES_DIR VOICE_DIR VOICES_TSV\n" unless defined $voices_tsv;

my ($passed, $failed) = (0, 0);
sub fail { print "FAIL: @_\n"; $failed++ }

sub rows {
    my ($file, $fields) = @_;
    open my $fh, '<', $file or return;
    my @rows;
    while (my $line = <$fh>) {
        chomp $line;
        $line =~ s/\r$//;
        next if $line =~ /^#/ || $line !~ /\S/;
        my @f = split /\t/, $line, -1;
        if (@f != $fields) { fail("$file:$.: $fields fields expected, got " . scalar(@f)); next }
        push @rows, \@f;
    }
    close $fh;
    return @rows;
}

my %voice = map { $_->[0] => $_ } rows($voices_tsv, 5);
my @fallback;
for my $table (sort glob("$phrases/*.tsv")) {
    my $lang = basename($table, '.tsv');
    my $v = $voice{$lang} or do { fail("$voices_tsv: no voice for '$lang'"); next };
    my (undef, $engine, $name, $rev, $settings) = @$v;
    my $manifest = "$voice_dir/$lang/manifest.tsv";
    -f $manifest or do { fail("$manifest: missing; make it with tools/voices/regenerate"); next };
    my %entry = map { $_->[0] => $_ } rows($manifest, 6);
    my %wanted;
    for my $row (rows($table, 3)) {
        my ($key, undef, $speech) = @$row;
        next if $speech eq '';
        (my $clip = $key) =~ s{/}{__}g;
        $wanted{$clip} = 1;
        my $e = $entry{$clip};
        if (!-f "$voice_dir/$lang/$clip.opus") { fail("$lang/$key: no clip $lang/$clip.opus"); next }
        if (!$e) { fail("$lang/$key: no manifest entry"); next }
        my (undef, $e_engine, $e_voice, $e_rev, $e_settings, $e_speech) = @$e;
        if ($e_speech ne $speech) {
            fail("$lang/$key: the clip says \"$e_speech\", the table \"$speech\"");
        } elsif ($e_engine eq 'espeak-ng-fallback' && $engine ne 'espeak-ng') {
            push @fallback, "$lang/$key";
            $passed++;
        } elsif ($e_engine ne $engine || $e_voice ne $name || ($engine ne 'espeak-ng' && $e_rev ne $rev)
                 || $e_settings ne $settings) {
            fail("$lang/$key: made with $e_engine $e_voice $e_rev \"$e_settings\", "
                 . "the language's voice is $engine $name $rev \"$settings\"");
        } else {
            $passed++;
        }
    }
    for my $clip (map { basename($_, '.opus') } glob("$voice_dir/$lang/*.opus")) {
        fail("$lang/$clip.opus: no phrase with speech for this clip") unless $wanted{$clip};
    }
}
print "made with espeak-ng for want of the neural voice (remake them with tools/voices/regenerate): @fallback\n"
    if @fallback;
print "a changed clip is remade with: tools/voices/regenerate\n" if $failed;
print "voice_clips: $passed passed, $failed failed\n";
exit($failed ? 1 : 0);
