CREATE TABLE tabDIYTable150 (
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
	F911 nvarchar(20) NULL,
	F912 nvarchar(20) NULL
)

Create CLUSTERED Index tabDIYTable150_ID on tabDIYTable150(ID)
Create NONCLUSTERED Index I_tabDIYTable150_FVR on tabDIYTable150(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
