CREATE TABLE tabDIYTable100 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F687 varchar(30) NULL,
	F688 nvarchar(20) NULL,
	F689 float NULL,
	F690 float NULL,
	F691 float NULL,
	F692 float NULL,
	F693 float NULL,
	F694 float NULL,
	F695 float NULL
)

Create CLUSTERED Index tabDIYTable100_ID on tabDIYTable100(ID,iOrd)
