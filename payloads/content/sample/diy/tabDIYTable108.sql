CREATE TABLE tabDIYTable108 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	RepID int NOT NULL,
	FillDate datetime NOT NULL,
	ModifyDate datetime NOT NULL,
	DeptID int NOT NULL,
	OperID int NOT NULL,
	sDesc varchar(100) NULL,
	bIsFinish char(1) NOT NULL,
	bLocked char(1) NOT NULL,
	bCanViewWhenNoFinished char(1) NOT NULL,
	OperID2 int NOT NULL,
	dUpdate2 datetime NULL,
	F732 varchar(30) NULL,
	F733 nvarchar(50) NULL,
	F734 nvarchar(20) NULL,
	F735 datetime NULL
)

Create CLUSTERED Index tabDIYTable108_ID on tabDIYTable108(ID)
Create NONCLUSTERED Index I_tabDIYTable108_FVR on tabDIYTable108(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
