#!/usr/bin/perl
# Fails when a string or character literal in the sources holds a non-ASCII
# byte without the _cp suffix that converts it to code page 850.
use strict; use warnings;
use File::Find;
my $root = shift // 'src';
my $bad = 0;
find(sub {
    return unless /\.(cpp|h|hpp|cc)$/;
    my $path = $File::Find::name;
    open(my $fh, '<:raw', $_) or die "$path: $!";
    my $text = do { local $/; <$fh> };
    close $fh;
    # Drop comments, keep line numbers.
    $text =~ s{//[^\n]*}{}g;
    $text =~ s{/\*.*?\*/}{ my $c = $&; $c =~ s/[^\n]//g; $c }gse;
    my $line = 1;
    while ($text =~ m{\G(.*?)("(?:[^"\\\n]|\\.)*"|'(?:[^'\\\n]|\\.)*')(_cp)?}gs) {
        my ($before, $lit, $suffix) = ($1, $2, $3);
        $line += ($before =~ tr/\n//);
        if ($lit =~ /[\x80-\xff]/ && !defined $suffix) {
            print "$path:$line: non-ASCII literal without _cp: $lit\n";
            $bad = 1;
        }
        $line += ($lit =~ tr/\n//);
    }
}, $root);
exit $bad;
